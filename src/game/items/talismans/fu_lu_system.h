// Equips the talisman. Its item stays in the bag all the while, until a battle uses it up.
#pragma once

#include "config/core/item.h"
#include "game/items/kinds/item_kind_system.h"
#include "game/items/talismans/fu_lu_model.h"

namespace Game {

class FuLuSystem : public ItemKindSystem {
 public:
  FuLuSystem() : ItemKindSystem({.soulTag = "FuLuAttr"}) {}

  const cfg::item::ItemFuLuCfg* GetFuLuCfg(int id) const;
  bool checkHasFuLu(int id) const { return IsEquipped(id); }
  // Replaces what the slot holds.
  void AddFuLu(int id, int index);
  void RemoveFuLu(int id) { Unequip(id); }

  FuLuModel& Model() const override { return GetModel<FuLuModel>(); }
  std::optional<ItemKindRow> FindRow(int id) const override { return Describe(GetFuLuCfg(id)); }
};

}  // namespace Game
