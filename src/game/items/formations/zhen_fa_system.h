// Equips and sells the formation.
#pragma once

#include "config/core/item.h"
#include "game/items/formations/zhen_fa_model.h"
#include "game/items/kinds/item_kind_system.h"

namespace Game {

class ZhenFaSystem : public ItemKindSystem {
 public:
  ZhenFaSystem() : ItemKindSystem({.lifeTag = "ZhenFaBaseAttr", .soulTag = "ZhenFaAttr", .joinsFetters = true}) {}

  const cfg::item::ItemZhenFaCfg* GetZhenFaCfg(int id) const;
  bool checkHasZhenFa(int id) const { return IsEquipped(id); }
  // Into a free slot; a second copy goes into the bag.
  void AddZhenFa(int id, int index) { EquipOrStow(id, index, "阵法已放入背包"); }
  // Sells the equipped formation.
  void RemoveZhenFa(int id);

  ZhenFaModel& Model() const override { return GetModel<ZhenFaModel>(); }
  std::optional<ItemKindRow> FindRow(int id) const override { return Describe(GetZhenFaCfg(id)); }
};

}  // namespace Game
