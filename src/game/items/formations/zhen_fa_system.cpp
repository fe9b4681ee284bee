/*
 * Looks up formation rows and sells the equipped formation.
 */
#include "game/items/formations/zhen_fa_system.h"

#include "config/config_manager.h"
#include "game/items/bag/item_bag_system.h"

namespace Game {

const cfg::item::ItemZhenFaCfg* ZhenFaSystem::GetZhenFaCfg(int id) const {
  return ConfigManager::Tables().ZhenFa.GetOrDefault(id);
}

// An id that is not in the slot is ignored, so nothing is sold for it.
void ZhenFaSystem::RemoveZhenFa(int id) {
  if (!IsEquipped(id)) return;
  GetSystem<ItemBagSystem>().SellStone(id);
  Unequip(id);
}

}  // namespace Game
