// Elixirs, which are taken as they are bought and last for the rest of the life, and the offers of their shop.
#pragma once

#include "config/core/item.h"
#include "game/items/elixirs/consumable_model.h"
#include "game/items/kinds/item_kind_system.h"
#include "game/items/kinds/quality_pools.h"

namespace Game {

class ConsumableSystem : public ItemKindSystem {
 public:
  ConsumableSystem() : ItemKindSystem({.lifeTag = "DanYaoBaseAttr"}) {}

  const cfg::item::ItemConsumableCfg* GetConsumableCfgById(int id) const;
  void AddConsumable(int id);

  // Four different elixirs. A quality that has run dry ends the draw early, with a toast.
  std::vector<int> getRandomItemList() const;
  // From B to SS; empty when nothing has weight.
  std::vector<float> getProbability() const { return ChancesOf(GetWeightList()); }
  QualityWeights GetWeightList() const;

  ConsumableModel& Model() const override { return GetModel<ConsumableModel>(); }
  std::optional<ItemKindRow> FindRow(int id) const override;
  AttrMap getAllBaseAttr() const override;
};

}  // namespace Game
