/*
 * Counts the elixirs taken and turns the counts into bonuses, and draws the offers of the shop. A
 * purchase raises the count in the model, after which the refresh can work out the sums anew
 * through getAllBaseAttr. The offers come from pools by quality, weighted by attributes of the
 * life and of the private store.
 */
#include "game/items/elixirs/consumable_system.h"

#include "config/config_manager.h"
#include "game/items/souls/general_soul_system.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"
#include "ui/core/toast.h"

namespace Game {

const cfg::item::ItemConsumableCfg* ConsumableSystem::GetConsumableCfgById(int id) const {
  return ConfigManager::Tables().Consumable.GetOrDefault(id);
}

std::optional<ItemKindRow> ConsumableSystem::FindRow(int id) const {
  const auto* row = GetConsumableCfgById(id);
  return row ? std::optional(ItemKindRow{.AddAttr = row->AddAttr}) : std::nullopt;
}

// The count must rise before the refresh, which would otherwise miss this elixir.
void ConsumableSystem::AddConsumable(int id) {
  Model().AddDanYaoDictById(id);
  RefreshBaseAttr();
  GetSystem<GeneralSoulSystem>().RefreshBaseAttr();
}

AttrMap ConsumableSystem::getAllBaseAttr() const {
  AttrMap sums;
  for (const auto& [id, taken] : Model().CharacterDanYaoDict) {
    // A bonus of 5 taken 3 times adds 15. An id without a row adds nothing.
    if (const auto row = FindRow(id)) SumBonuses(sums, row->AddAttr, taken);
  }
  return sums;
}

QualityWeights ConsumableSystem::GetWeightList() const {
  using enum AttrType;
  return StaticHelper::ChangeRewardWeight(WeightsOfLife({WgtLowByDY, WgtNorByDY, WgtHighByDY, WgtSuperByDY}),
                                          cfg::TypeQuality::SS, Model().AttrsCtrl.GetFinalAttrValue(SuperAddP));
}

std::vector<int> ConsumableSystem::getRandomItemList() const {
  QualityPools pools;
  for (const auto& row : ConfigManager::Tables().Consumable) pools[row.ItemID_Ref->Quality].push_back(row.ID);

  const QualityWeights weights = GetWeightList();
  RandomGenerator luck = RuleStreams::Next(Outcome::kLifeShop);
  std::vector<int> offers;
  // Each turn draws a quality, then an elixir from its pool. The weights stay fixed, so a quality
  // with a single elixir that is drawn twice ends the loop, even if other pools still have some.
  while (offers.size() < kOfferCount) {
    std::vector<int>& pool = pools[StaticHelper::RandomTypeQuality(weights, luck)];
    if (pool.empty()) {
      ShowToast("丹药库数量不够");
      break;
    }
    offers.push_back(TakeRandom(pool, luck));
  }
  return offers;
}

}  // namespace Game
