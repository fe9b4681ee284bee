/*
 * Ties the equipped items of a life to the bonuses that they give. Equip and Unequip write the
 * slot in the kind's model first and then call OnSlotChanged, which tells the fetters, recomputes
 * the kind's own bonuses and shifts those that it lends to the souls. The recomputation starts
 * again from the holdings, so nothing has to be subtracted when an item leaves.
 */
#include "game/items/kinds/item_kind_system.h"

#include "game/items/bag/item_bag_system.h"
#include "game/items/elixirs/consumable_system.h"
#include "game/items/fetters/fetter_system.h"
#include "game/items/formations/zhen_fa_system.h"
#include "game/items/souls/general_soul_system.h"
#include "game/items/talismans/fu_lu_system.h"
#include "game/items/techniques/treasure_system.h"
#include "ui/core/toast.h"

namespace Game {

ItemKindSystem* ItemKindSystem::OfType(int itemType) {
  switch (itemType) {
    case ItemType::Technique:
      return &GetSystem<TreasureSystem>();
    case ItemType::Formation:
      return &GetSystem<ZhenFaSystem>();
    case ItemType::Talisman:
      return &GetSystem<FuLuSystem>();
    case ItemType::Elixir:
      return &GetSystem<ConsumableSystem>();
    default:
      return nullptr;
  }
}

void ItemKindSystem::OnInit() {
  GameStorageSystem::Register(&Model());
}

AttrMap ItemKindSystem::getAllBaseAttr() const {
  AttrMap sums;
  for (const auto& [slot, id] : Model().GetHoldings()) {
    // An id without a row adds nothing to the sums.
    if (const auto row = FindRow(id)) SumBonuses(sums, row->AddAttr);
  }
  return sums;
}

void ItemKindSystem::RefreshBaseAttr() {
  ItemKindModel& model = Model();
  AttrMap scaled;
  for (const auto& [type, value] : getAllBaseAttr()) {
    // A bonus for which ScaleBonus gives no result is left out of the new map, so it also vanishes
    // from what the kind gave before.
    if (const auto result = model.AttrsCtrl.ScaleBonus({type, value})) scaled[type] = *result;
  }
  if (traits_.lifeTag.empty()) {
    model.tempBaseAttrsDict = std::move(scaled);
  } else {
    ReplaceLifeBonuses(model.tempBaseAttrsDict, std::move(scaled), traits_.lifeTag);
  }
}

void ItemKindSystem::Equip(int id, int slot) {
  // The order of the tests matters: IsSlot has to pass before at() may look the slot up.
  if (!IsSlot(slot) || Model().GetHoldings().at(slot) != kEmptySlot || !FindRow(id)) return;
  Model().SetSlot(slot, id);
  OnSlotChanged(id, true);
}

void ItemKindSystem::EquipOrStow(int id, int slot, std::string stowedText) {
  // An unknown slot also goes to Equip, which ignores it, so nothing is stowed or announced then.
  if (!IsSlot(slot) || !IsEquipped(id)) return Equip(id, slot);
  GetSystem<ItemBagSystem>().AddBagById(id, 1);
  ShowToast(std::move(stowedText));
}

void ItemKindSystem::Unequip(int id) {
  if (!IsEquipped(id)) return;
  // SlotOf has to find the item before the slot is emptied, and IsEquipped has made sure that it
  // will.
  Model().SetSlot(Model().SlotOf(id), kEmptySlot);
  OnSlotChanged(id, false);
}

void ItemKindSystem::OnSlotChanged(int id, bool isAdd) {
  // Runs after the slot was written, since RefreshBaseAttr reads the holdings as they are now. An
  // id without a row is treated as a row with no bonuses and no fetters.
  const ItemKindRow row = FindRow(id).value_or(ItemKindRow());
  if (traits_.joinsFetters) {
    FetterSystem& fetters = GetSystem<FetterSystem>();
    isAdd ? fetters.AddFetter(row.FetterIdList, id) : fetters.RemoveFetter(row.FetterIdList, id);
  }
  RefreshBaseAttr();
  GetSystem<GeneralSoulSystem>().ShiftSoulBonuses(row.ToFabaoAttr, traits_.soulTag, isAdd);
}

}  // namespace Game
