/*
 * Helpers that the store's screens share for prices, currency icons and the restock countdown. An
 * empty currency from the mall system marks a store that takes real money.
 */
#include "game/mall/store/store_widgets.h"

#include "framework/utils/time_util.h"
#include "game/mall/mall_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"

namespace Game {

// Zero is tested first, so free goods read the same in every store.
std::string PriceText(const MallItemData& goods) {
  if (goods.Price == 0) return "免费";
  return MallSystem::CurrencyOf(goods.mallType).empty() ? YuanText(goods.Price) : std::to_string(goods.Price);
}

std::string ColoredCost(int cost, MallType store) {
  const bool isShort = ItemHelper::GetCountByFlag(MallSystem::CurrencyOf(store)) < cost;
  return StringExtension::Coloring(std::to_string(cost), isShort ? "#CA3333" : "#FFFFFF");
}

void ShowGoods(ItemCell& cell, const cfg::item::Simple& goods) {
  cell.Show(goods.Id, fmt::format("×{}", goods.Num));
}

void ShowCurrencyIcon(Handle<Image> icon, MallType store) {
  const Item* currency = ItemHelper::GetItemByFlag(MallSystem::CurrencyOf(store));
  icon->SetActive(currency != nullptr);
  if (currency) ShowItemArt(*currency->Cfg, nullptr, icon);
}

// The time left is measured again after a restock, so the text already counts towards the next
// one. Fractions round up: 0.4 seconds left shows as 1 and is not yet due. On true, the caller has
// to reload its goods.
bool CountDownToRestock(Handle<Text> timeText, MallType store) {
  const auto secondsLeft = [store] {
    return GetModel<MallModel>().GetRefreshTime(store) - TimeUtil::CurrentUnixTime();
  };
  const bool isDue = secondsLeft() <= 0;
  if (isDue) GetSystem<MallSystem>().Restock(store);
  timeText->SetText(StaticHelper::SecondsToCD(CeilToInt(secondsLeft()), "后刷新"));
  return isDue;
}

}  // namespace Game
