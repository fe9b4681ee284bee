/*
 * Looks up talismans and swaps them in the slot.
 */
#include "game/items/talismans/fu_lu_system.h"

#include "config/config_manager.h"

namespace Game {

const cfg::item::ItemFuLuCfg* FuLuSystem::GetFuLuCfg(int id) const {
  return ConfigManager::Tables().ItemFuLu.GetOrDefault(id);
}

void FuLuSystem::AddFuLu(int id, int index) {
  // Checked before Unequip, so a bad request leaves the current talisman in place.
  if (!IsSlot(index) || !FindRow(id)) return;
  Unequip(Model().CharacterFuLuDict.at(index));
  Equip(id, index);
}

}  // namespace Game
