/*
 * Looks up techniques and removes equipped ones against payment.
 */
#include "game/items/techniques/treasure_system.h"

#include "config/config_manager.h"
#include "game/items/kinds/sale.h"

namespace Game {

const cfg::item::ItemTreasureCfg* TreasureSystem::getTreasCfgById(int treasureId) const {
  return ConfigManager::Tables().Treasure.GetOrDefault(treasureId);
}

void TreasureSystem::RemoveTreasure(int treasureId) {
  // Without this check, a technique that is not equipped would still be paid for.
  if (!IsEquipped(treasureId)) return;
  SellTreasureStone(treasureId);
  Unequip(treasureId);
}

void TreasureSystem::SellTreasureStone(int treasureId) const {
  // An unknown ID has no row and earns nothing.
  if (const auto* row = getTreasCfgById(treasureId))
    PayForSale(*row->ItemID_Ref, "功法", row->ItemID_Ref->BuyPrice.Num);
}

}  // namespace Game
