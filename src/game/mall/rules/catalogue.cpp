// The lists of goods that the screens show.
#include "config/config_manager.h"
#include "engine/format/parse.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/mall/mall_system.h"
#include "game/mall/rules/free_pack.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using Goods = std::vector<MallItemData>;

// Builds the lists of goods from the config tables and from what the model says is on the shelf or
// already bought. GetMallDataList picks the builder for a store; the real-money lists share
// Package for their common fields, and the gift and bundle lists are filtered, sorted by price and
// cut to a few pages. Building the limited list can also write to the model, since it enters the
// cards there when they are sold as packs.
constexpr size_t kPagesShown = 3;

void SetPicture(MallItemData& goods, const std::vector<std::string>& atlasAndSprite) {
  // With fewer than two entries, the good keeps the picture fields it had.
  if (atlasAndSprite.size() < 2) return;
  goods.GoodsResAtlas = atlasAndSprite[0];
  goods.GoodsRes = atlasAndSprite[1];
}

// What all real-money goods have.
MallItemData Package(const auto& row, std::string title) {
  // Item stays empty when no product is found. Callers that must not show such goods test it
  // themselves.
  return {.Item = MallSystem::FindProduct(row.ID, row.ProductId),
          .Id = row.ID,
          .Name = row.Name,
          .Desc = std::move(title),
          .Price = MallSystem::PriceOf(row.ID),
          .RewardList = row.GiftContent,
          .ProductId = row.ProductId,
          .PackageId = row.ID};
}

MallItemData LimitedPack(const auto& row, std::string title, cfg::TypeQuality quality, int limit) {
  MallItemData pack = Package(row, std::move(title));
  pack.mallType = MallType::LimitedMall;
  pack.Quality = quality;
  pack.RestrictionsNum = limit;
  return pack;
}

// With the cards switched off, they are sold for their contents alone.
Goods CardsAsLimitedPacks() {
  Goods packs;
  for (const auto& row : ConfigManager::Tables().CardMall) {
    // The first card keeps its plain name; the second has 1 added to it and the third 2, as the
    // number is the count of packs before it.
    const std::string title = packs.empty() ? row.Name : row.Name + std::to_string(packs.size());
    packs.push_back(LimitedPack(row, title, cfg::TypeQuality::SS, 1));
  }
  for (const auto& row : ConfigManager::Tables().MysteryCardMall) {
    packs.push_back(LimitedPack(row, row.Name, cfg::TypeQuality::SS, 1));
  }
  return packs;
}

// The result points into the rows passed in, so these must outlive it; the callers pass config
// tables. A row without a flag counts as unbought.
template <class Row>
std::vector<const Row*> UnboughtByPrice(const std::vector<Row>& rows, const BoughtFlags& bought) {
  std::vector<const Row*> unbought;
  for (const Row& row : rows) {
    if (!bought.GetOr(row.ID)) unbought.push_back(&row);
  }
  // The sort is stable, so rows of equal price keep their table order and the pages do not change
  // places between calls.
  std::ranges::stable_sort(unbought, {}, [](const Row* row) { return MallSystem::PriceOf(row->ID); });
  return unbought;
}

Goods FirstPages(const auto& rows) {
  Goods pages;
  for (const auto* row : rows) {
    // Rows come in sorted by price, so the three cheapest are kept.
    if (pages.size() < kPagesShown) pages.push_back(Package(*row, row->Desc));
  }
  return pages;
}

Goods ListBundles(const BoughtFlags& bought, std::optional<cfg::BundleType> type) {
  auto bundles = UnboughtByPrice(ConfigManager::Tables().ItemBundle.DataList, bought);
  // The type is filtered before the pages are cut. If the three cheapest bundles were of another
  // type, cutting first would leave an empty list.
  if (type) std::erase_if(bundles, [type](const auto* row) { return row->Type != *type; });
  return FirstPages(bundles);
}

// The cards are activated one after the other, so only the next one is on sale. It comes first.
Goods ListMysteryCards() {
  const BoughtFlags& activation = GetModel<MysteryModel>().MysteryCardActivationStatusDict;
  Goods cards;
  for (const auto& row : ConfigManager::Tables().MysteryCardMall) {
    // A card without a status entry is passed over, and the search goes on.
    if (!activation.contains(row.ID)) continue;
    cards.push_back(Package(row, row.Desc));
    // The first card not yet activated is included and ends the list. With card 1 activated and
    // cards 2 and 3 not, cards 1 and 2 are listed, and the sort below puts 2 first.
    if (!activation.at(row.ID)) break;
  }
  // Ids are compared as numbers, because as text "10" would sort below "9".
  std::ranges::sort(cards, std::greater(), [](const MallItemData& card) { return Parse<int>(card.Id); });
  return cards;
}

}  // namespace

Goods MallSystem::GetMallDataList(MallType mallType, std::optional<cfg::BundleType> bundleType) {
  switch (mallType) {
    case MallType::CollectMall:
    case MallType::LingYuMall:
      return ListCurrencyStore(mallType);
    case MallType::LimitedMall:
      return ListLimitedStore();
    case MallType::MysteryCall:
      return ListMysteryCards();
    case MallType::OverFlowGift:
      return FirstPages(GetOverFlowGiftCfgList());
    case MallType::ItemBundle:
      return ListBundles(model_->ItemBundleStatusDict, bundleType);
    default:
      return {};
  }
}

Goods MallSystem::ListCurrencyStore(MallType store) const {
  Goods shelf;
  // The dictionary is used without a null check, so this may be called only for a store that has
  // one.
  for (const auto& [id, bought] : *model_->StoreDict(store)) {
    const auto* row = store == MallType::CollectMall ? GetCollectMallCfgById(id) : GetLingYuMallCfgById(id);
    // A shelf can hold an id that has no row in the table; it is left out of the list but stays in
    // the model.
    if (!row) continue;
    // A discount price of 0 means no discount. With a price of 100 and a discount price of 80, the
    // good costs 80; with a limit of 5 and 2 bought, 3 remain.
    shelf.push_back({.Id = id,
                     .Desc = row->GiftName,
                     .Price = row->DiscountPrice != 0 ? row->DiscountPrice : row->Price,
                     .RewardList = row->GiftContent,
                     .DiscountRes = row->DiscountLabel,
                     .DiscountPrice = row->DiscountPrice,
                     .RestrictionsNum = row->RestrictionsNum,
                     .CurRestrictionsNum = SaturatingSub(row->RestrictionsNum, bought),
                     .mallType = store});
    SetPicture(shelf.back(), row->GoodsRes);
  }
  return shelf;
}

Goods MallSystem::ListLimitedStore() {
  Goods shelf;
  for (const auto& [id, bought] : model_->LimitedMallDict) {
    const auto* row = GetLimitedMallCfgById(id);
    // Card ids entered by an earlier call turn up in this loop too. Those without a limited row
    // are skipped here and added again below.
    if (!row) continue;
    MallItemData pack = LimitedPack(*row, row->Name, row->Quality, row->RestrictionsNum);
    // The price must be exactly 0, since BuyItemUseRMB hands the pack out without payment only
    // then.
    if (id == kFreePackId) pack.Price = 0;
    // A pack that costs money is shown only if its product was found.
    if (pack.Price == 0 || pack.Item) shelf.push_back(std::move(pack));
  }
  if (!StaticHelper::BmonthCard()) {
    for (MallItemData& card : CardsAsLimitedPacks()) {
      // An existing count is left alone, so listing the store again does not make a bought card
      // available. The id is read before the card is moved away in the next line.
      model_->LimitedMallDict.try_emplace(card.Id, 0);
      shelf.push_back(std::move(card));
    }
  }
  // The remaining purchases are filled in last, once the cards have their entries too.
  for (MallItemData& pack : shelf) pack.CurRestrictionsNum = PurchasesLeft(pack);
  return shelf;
}

std::vector<RechargeItemData> MallSystem::GetRechageItemDatas() {
  std::vector<RechargeItemData> packs;
  for (const auto& row : ConfigManager::Tables().Recharge) {
    RechargeItemData pack = Package(row, row.Name);
    SetPicture(pack, row.GoodsRes);
    if (pack.Item) packs.push_back(std::move(pack));
  }
  return packs;
}

std::vector<const cfg::Mall::OverflowGiftCfg*> MallSystem::GetOverFlowGiftCfgList() const {
  return UnboughtByPrice(ConfigManager::Tables().OverflowGift.DataList, model_->OverFlowGiftStatusDict);
}

}  // namespace Game
