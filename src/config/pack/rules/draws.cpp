/*
 * Checks the tables behind the lucky draw and the ad boxes, so that a draw has something to give
 * and its costs and weights fit together. CheckDraws runs three passes in turn, which share just
 * the Validator that takes their findings. The last pass adds a demand on the contents of one box
 * whose weights the second has already checked.
 */
#include <ranges>

#include "config/pack/rules/rules.h"

namespace cfg::pack {
namespace {

using AdBox::BoxRewardCfg;

void CheckLuckyDraw(Validator& v) {
  constexpr int kPool = 1001;
  v.Needs(v.tables.Pool, kPool);
  for (const auto& good : v.tables.Goods) {
    v.Names(good, "PoolType", good.PoolType, v.tables.Pool);
    v.Names(good, "ItemID", good.ItemID, v.tables.Item);
    v.Require(good.Weight > 0, good, "Weight", "must be above 0");
  }
  for (const auto& pool : v.tables.Pool) {
    // The ItemID_Ref test stands before the Quality test because a good without a resolved item
    // has nothing to read a quality from.
    const auto guaranteed = [&](const Lucky::LuckyItemCfg& good) {
      return good.PoolType == pool.ID && good.TenWeight > 0 && good.ItemID_Ref &&
             good.ItemID_Ref->Quality == TypeQuality::SS;
    };
    v.Require(std::ranges::any_of(v.tables.Goods, guaranteed), pool, "MinTenSSCount",
              "needs an SS good with a TenWeight");
    for (const auto& cost :
         {pool.OneCost, pool.OneCost2, pool.TenCost, pool.TenCost2, pool.HundredCost, pool.HundredCost2}) {
      v.Require(cost.Id != 0 && cost.Num > 0, pool, "", "needs all six costs");
      if (cost.Id != 0) v.Names(pool, "", cost.Id, v.tables.Item);
    }
    auto goods = v.tables.Goods.DataList |
                 std::views::filter([&](const Lucky::LuckyItemCfg& good) { return good.PoolType == pool.ID; });
    RequireWeightSum(v, pool, "Weight", goods, &Lucky::LuckyItemCfg::Weight);
    RequireWeightSum(v, pool, "TenWeight", goods, &Lucky::LuckyItemCfg::TenWeight);
    // With no Lucky item the expected ticket has Id 0. A cost that matched it would already have
    // failed the Id test above, so the gap cannot pass unnoticed.
    const auto* ticket = v.tables.Item.FindBy(&item::ItemCfg::Flag, "Lucky");
    const auto tickets = [ticket](int count) { return item::Simple{ticket ? ticket->ID : 0, count}; };
    v.Require(pool.OneCost == tickets(1) && pool.TenCost == tickets(10) && pool.HundredCost == tickets(100), pool, "",
              "its first costs must be 1, 10 and 100 of the Lucky item");
  }
}

ADBoxViewType ScreenOf(ADBoxType type) {
  if (type == ADBoxType::QiXingGong) return ADBoxViewType::WelkinType;
  return type == ADBoxType::PartnerRelic ? ADBoxViewType::PartnerType : ADBoxViewType::ShenMiType;
}

void CheckAdBoxes(Validator& v) {
  const Tables& t = v.tables;
  const std::array boxes = {&t.LingYuBoxReward, &t.UniversalReward,  &t.WeaponReward,      &t.GiftReward,
                            &t.DanyaoReward,    &t.QiXingGongReward, &t.PartnerRelicReward};
  v.Require(t.AdBoxSetting.DataList.size() == boxes.size(), t.AdBoxSetting, "", "needs {} rows", boxes.size());
  // The counter is raised before it is compared, so the first row must have type 1, the second
  // type 2, and so on. Together with the row count this leaves no type out and none twice.
  for (int type = 0; const auto& row : t.AdBoxSetting) {
    v.Require(row.Type == ADBoxType{++type}, row, "Type", "the rows must be in the order of their types");
    v.Require(row.ViewType == ScreenOf(row.Type), row, "ViewType", "must be {}", Engine::EnumName(ScreenOf(row.Type)));
    v.Require(row.GetTimes >= 1, row, "GetTimes", "must be above 0");
  }
  for (const auto* box : boxes) {
    v.Require(std::ranges::any_of(*box, [](const auto& row) { return row.Weight > 0; }), *box, "",
              "needs a reward with a Weight");
    RequireWeightSum(v, *box, "Weight", *box, &BoxRewardCfg::Weight);
    for (const auto& row : *box) {
      // A reward may name a random pack instead of an item, so the item table is asked only when
      // no pack has the ID.
      if (!t.ItemRandom.Contains(row.ItemID)) v.Names(row, "ItemID", row.ItemID, t.Item);
    }
  }
}

void CheckRelicBox(Validator& v) {
  constexpr int kCommonMaterial = 10019;
  const auto& box = v.tables.PartnerRelicReward;
  // Presence alone counts here: a row with Weight 0 satisfies this too.
  const auto needs = [&](int item) {
    v.Require(box.FindBy(&BoxRewardCfg::ItemID, item), box, "", "must hold item {}", item);
  };
  needs(kCommonMaterial);
  for (const auto& relic : v.tables.PartnerRelic) needs(relic.PieceID);
}

}  // namespace

void CheckDraws(Validator& v) {
  CheckLuckyDraw(v);
  CheckAdBoxes(v);
  CheckRelicBox(v);
}

}  // namespace cfg::pack
