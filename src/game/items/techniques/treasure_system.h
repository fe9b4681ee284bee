// Equips and sells techniques.
#pragma once

#include "config/core/item.h"
#include "game/items/kinds/item_kind_system.h"
#include "game/items/techniques/treasure_model.h"

namespace Game {

class TreasureSystem : public ItemKindSystem {
 public:
  TreasureSystem() : ItemKindSystem({.lifeTag = "GongFaBaseAttr", .soulTag = "GongFaAttr", .joinsFetters = true}) {}

  const cfg::item::ItemTreasureCfg* getTreasCfgById(int treasureId) const;
  bool checkHasTreasure(int treasureId) const { return IsEquipped(treasureId); }
  // Into a free slot; a second copy goes into the bag.
  void AddTreasure(int treasureId, int index) { EquipOrStow(treasureId, index, "功法已放入背包"); }
  // Sells an equipped technique.
  void RemoveTreasure(int treasureId);

  TreasureModel& Model() const override { return GetModel<TreasureModel>(); }
  std::optional<ItemKindRow> FindRow(int id) const override { return Describe(getTreasCfgById(id)); }

 private:
  void SellTreasureStone(int treasureId) const;
};

}  // namespace Game
