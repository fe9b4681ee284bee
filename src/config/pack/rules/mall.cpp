/*
 * Checks the shop tables through one Validator, which supplies the tables and constants and takes
 * the findings. CheckMall runs the groups in turn: packages and prices, rows that must exist under
 * fixed ids, reward slots, the two drawn shelves, the limited shelf and the offers. The groups
 * hand each other no results; the only state gathered across tables is the set of sold package
 * ids, which lives inside CheckPrices.
 */
#include "config/pack/rules/rules.h"
#include "engine/format/parse.h"

namespace cfg::pack {
namespace {

// No picture at all passes and a single entry is reported. From two entries on, the first is the
// atlas and the second the sprite, and later entries are not looked at.
void CheckPicture(Validator& v, Subject row, const std::vector<std::string>& picture) {
  v.Require(picture.size() != 1, row, "GoodsRes", "needs an atlas and a sprite");
  if (picture.size() >= 2) v.Sprite(row, "GoodsRes", picture[0], picture[1]);
}

// A screen shows the store's row, but the purchase record is what is charged and granted.
template <typename Row>
void CheckPackages(Validator& v, const Table<Row, std::string>& store, std::set<std::string>& sold) {
  for (const Row& row : store) {
    // The insert fails when the id is already in the set, whether it came from an earlier store or
    // from an earlier row of this one.
    v.Require(sold.insert(row.ID).second, row, "ID", "another store sells this package");
    v.Require(row.PackageId == row.ID, row, "PackageId", "must equal ID");
    const auto* record = v.Names(row, "ID", row.ID, v.tables.MallItem);
    // The comparisons below read the purchase record, so a row without one goes no further.
    if (!record) continue;
    v.Require(record->ProductId == row.ProductId, row, "ProductId", "differs from its MallItem row");
    v.Require(record->GiftContent == row.GiftContent, row, "GiftContent", "differs from its MallItem row");
    // Decided at compile time for each Row type, so a store whose rows lack this field still
    // compiles and skips the check. An id of 0 means no description.
    if constexpr (requires { row.SpecialDescId; }) {
      if (row.SpecialDescId != 0) v.Names(row, "SpecialDescId", row.SpecialDescId, v.tables.SpecialDesc);
    }
  }
}

void CheckPrices(Validator& v) {
  constexpr int kCentsPerYuan = 100;
  const Tables& t = v.tables;
  for (const auto& row : t.Product) {
    // 600 passes and 250 leaves 50, so it is reported. The sign needs its own test, since -100
    // also leaves no remainder.
    v.Require(row.Cents >= 0 && row.Cents % kCentsPerYuan == 0, row, "Cents", "must be whole yuan");
  }
  for (const auto& row : t.MallItem) v.Names(row, "ProductId", row.ProductId, t.Product);
  // Must outlive the calls for the single stores, or a package sold in two of them would go
  // unnoticed.
  std::set<std::string> sold;
  // The fold calls CheckPackages once for each store, from left to right, so a package in two
  // stores is reported at the later one.
  const auto check = [&](const auto&... stores) { (CheckPackages(v, stores, sold), ...); };
  // A store is compared with MallItem and with the other stores only if it is listed here.
  check(t.CardMall, t.MysteryCardMall, t.PrivilegeMall, t.Recharge, t.SkipAdBundle, t.UpgradeReward, t.OverflowGift,
        t.LimitedMall, t.ItemBundle, t.PushGift);
}

void CheckFixedRows(Validator& v) {
  const Tables& t = v.tables;
  const std::array<std::string, 7> cards = {"2001", "2002", "2003", "2004", "2005", "2006", "2007"};
  // The comparison covers length as well as order, so a missing, extra or swapped card fails.
  v.Require(std::ranges::equal(t.CardMall, cards, {}, &Mall::CardMallCfg::ID), t.CardMall, "",
            "must hold 2001 to 2007, in this order");
  // A missing card has already failed the check above, so here and in the loop below it is passed
  // over.
  if (const auto* month = t.CardMall.GetOrDefault("2001")) RequirePlaceholders(v, *month, "Desc", month->Desc, 2);
  for (const char* id : {"2004", "2005", "2006", "2007"}) {
    const auto* pass = t.CardMall.GetOrDefault(id);
    if (pass) v.Require(pass->Desc.find('\n') != std::string::npos, *pass, "Desc", "must begin with a title line");
  }
  for (const auto& card : t.MysteryCardMall) {
    v.Require(Engine::TryParse<int>(card.ID).has_value(), card, "ID", "must be a whole number");
  }
  for (const char* id : {"3001", "3002", "3003"}) v.Needs(t.MysteryCardMall, id);
  v.Needs(t.PrivilegeMall, "8001");
  v.Needs(t.LimitedMall, "1001");
  // Require hands back its condition, which keeps front() from being called on an empty list. The
  // first row is the level pass.
  if (v.Require(!t.UpgradeReward.DataList.empty(), t.UpgradeReward, "", "needs a row for the level pass")) {
    const auto& pass = t.UpgradeReward.DataList.front();
    v.Require(pass.ProductId == pass.ID, pass, "ProductId", "must equal ID");
  }
  v.Ascending(t.UpgradeRewardContent, "Level", &UpgradeRewardContentCfg::Level);
}

// The passes and the level pass show their rewards in rows that do not scroll.
void CheckRewardSlots(Validator& v) {
  constexpr size_t kPassSlots = 6;
  constexpr size_t kExtraSlots = 3;
  for (const auto& row : v.tables.CardMall) {
    // Both lists share the six slots: 4 gifts and 2 daily rewards fit, 4 and 3 do not.
    v.Require(row.GiftContent.size() + row.DailyReward.size() <= kPassSlots, row, "GiftContent",
              "and DailyReward have room for {} items together", kPassSlots);
  }
  for (const auto& row : v.tables.UpgradeRewardContent) {
    v.Require(row.ExtraReward.size() <= kExtraSlots, row, "ExtraReward", "has room for {} items", kExtraSlots);
  }
}

// Serves two tables of the same type; the caller passes the constants that belong to the shelf.
void CheckShelf(Validator& v, const Mall::CollectMall& shelf, int drawn, int restockCost) {
  v.Require(std::ssize(shelf.DataList) >= drawn, shelf, "", "has fewer rows than the {} that are drawn", drawn);
  v.Require(restockCost > 0, shelf, "", "its refresh cost in the constants must be above 0");
  RequireWeightSum(v, shelf, "Weight", shelf, &Mall::CollectMallCfg::Weight);
  for (const auto& row : shelf) {
    v.Require(row.Price > 0, row, "Price", "must be above 0");
    v.Require(!row.GiftContent.empty(), row, "GiftContent", "is empty");
    // Label and price must be both present or both absent: a label with price 0 fails, and so does
    // a price of 50 without a label.
    v.Require(row.DiscountLabel.empty() == (row.DiscountPrice == 0), row, "DiscountLabel", "goes with DiscountPrice");
    for (const auto& good : row.GiftContent) v.Names(row, "GiftContent", good.Id, v.tables.Item);
    CheckPicture(v, row, row.GoodsRes);
  }
}

void CheckLimitedShelf(Validator& v) {
  for (const auto& row : v.tables.LimitedMall)
    v.Require(row.RestrictionsNum > 0, row, "RestrictionsNum", "must be above 0");
}

// In the price order, an offer whose product reference is null counts as price 0, so the reference
// is never followed when null.
void CheckOffers(Validator& v) {
  // The pages go by price, and the badges on their arrows by the order of the table.
  v.Ascending(v.tables.OverflowGift, "ProductId",
              [](const Mall::OverflowGiftCfg& row) { return row.ProductId_Ref ? row.ProductId_Ref->Cents : 0; });
  for (const auto& row : v.tables.Recharge) CheckPicture(v, row, row.GoodsRes);
  for (const auto& row : v.tables.OverflowGift) v.Animation(row, "SkRes", row.SkRes);
  for (const auto& row : v.tables.SkipAdBundle) {
    v.Require(row.SkeletonPosition.size() == 3, row, "SkeletonPosition", "needs three values");
    v.Animation(row, "SkeletonPath", row.SkeletonPath);
  }
  for (const auto& row : v.tables.PushGift) {
    v.Require(row.Param.size() == 2, row, "Param", "needs two values");
    v.Animation(row, "ResSk", row.ResSk);
    for (const auto& push : row.PushType) {
      // Difficult is checked for this kind alone; other kinds pass whatever it holds.
      if (push.Kind == Mall::PushGiftKind::PushPlotDiff) RequireDifficulty(v, row, "PushType", push.Difficult);
    }
  }
}

}  // namespace

void CheckMall(Validator& v) {
  CheckPrices(v);
  CheckFixedRows(v);
  CheckRewardSlots(v);
  CheckShelf(v, v.tables.CollectMall, v.constants.CollectMallProductNum, v.constants.CollectMallRefreshDaoJuNum);
  CheckShelf(v, v.tables.LingYuMall, v.constants.LingYuMallProductNum, v.constants.LingYuMallRefreshDaoJuNum);
  CheckLimitedShelf(v);
  CheckOffers(v);
}

}  // namespace cfg::pack
