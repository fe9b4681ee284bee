/*
 * Fills one cell of the shop and works out its price. Show records whether the item is a soul and
 * ends in RefreshPrice, which stores the price it displays; the shop charges that stored price
 * through ShownPrice. The shop also calls RefreshPrice by itself when the stones change, so it
 * relies on the kind and item left by the last Show.
 */
#include "game/liferun/shop/shop_offer.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/items/elixirs/consumable_system.h"
#include "game/items/item_screens.h"
#include "game/items/souls/general_soul_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

// "修为 体质"
std::string AttrNames(std::span<const cfg::Role::AddAttr> bonuses) {
  std::vector<std::string> names;
  for (const cfg::Role::AddAttr& bonus : bonuses) names.push_back(StaticHelper::GetAttrNameByType(bonus.Type));
  return fmt::format("{}", fmt::join(names, " "));
}

}  // namespace

int SoulPrice(int soulId) {
  constexpr int kLastPrice = GeneralSoulModel::kMaxStar - 1;
  const std::vector<int>& prices = ConfigManager::Tables().SoulBase.Get(soulId).BuyPriceList;
  const int held = SaturatingAdd(GetModel<GeneralSoulModel>().getSoulStarById(soulId), ItemHelper::GetCount(soulId));
  const int index = std::clamp(held, 0, kLastPrice);
  // Stars and spare copies add up to the index: 2 stars and 1 copy read prices[3], if kLastPrice
  // allows it. Larger holdings stay at kLastPrice, and an index past the end of the list costs 0.
  return index < std::ssize(prices) ? prices[index] : 0;
}

int ElixirPrice(int itemId) {
  const int discount = GetModel<ConsumableModel>().AttrsCtrl.GetFinalAttrValue(AttrType::ItemDiscount);
  const int price = ConfigManager::Tables().Item.Get(itemId).BuyPrice.Num;
  // The discount is a percentage and fractions round up: 15 off a price of 50 leaves 42.5, so 43
  // is charged.
  return CeilToInt((1 - static_cast<float>(discount) / 100) * static_cast<float>(price));
}

std::string ColoredPrice(int price) {
  // A price equal to the stones stays white, in line with the shop's own test for payment.
  return StringExtension::Coloring(std::to_string(price), CurrentLife().Stone() < price ? "#CA3333" : "#FFFFFF");
}

void ShopOffer::Show(int itemId, bool isSoul) {
  isSoul_ = isSoul;
  // Must precede RefreshPrice, because ItemId() is answered by this cell.
  goods->Show(itemId);
  goods->button->onClick.Set({this, &ShopOffer::OpenDetail});
  const cfg::item::ItemCfg& item = ConfigManager::Tables().Item.Get(itemId);
  TextName->SetText(StringExtension::Coloring(item.Name, GeneralSoulSystem::getTextColor(item.Quality)));

  const auto& souls = GetSystem<GeneralSoulSystem>();
  // Stays null for an elixir, which hides the level and both hints and skips their soul lookups.
  const SoulBaseCfg* soul = isSoul ? souls.getSoulBaseCfg(itemId) : nullptr;
  effect->SetText(AttrNames(soul ? soul->BaseEffect : ConfigManager::Tables().Consumable.Get(itemId).AddAttr));
  level->SetActive(soul != nullptr);
  level->SetText("{}级", GetModel<GeneralSoulModel>().getSoulLevel(itemId));
  fetterHint->SetActive(soul && souls.IsHasFetter(soul->FettersID, itemId));
  starHint->SetActive(soul && souls.IsHasUpStarSoul(itemId));
  RefreshPrice();
}

void ShopOffer::RefreshPrice() {
  price_ = isSoul_ ? SoulPrice(ItemId()) : ElixirPrice(ItemId());
  price->SetText(ColoredPrice(price_));
}

void ShopOffer::OpenDetail() const {
  if (isSoul_) {
    OpenView<SoulDetailedView>(SoulDetailedViewParam{.ID = ItemId()});
  } else {
    OpenView<TreasureDetailedView>(TreasureDetailedViewParam{.ID = ItemId()});
  }
}

}  // namespace Game
