/*
 * Holds, searches and saves the slots or counts of one kind, as its layout directs. After OnInit,
 * Reset and UseData, each slot below slotCount has an entry, which SlotOf and SetSlot need because
 * they use at().
 */
#include "game/items/kinds/item_kind_model.h"

#include "config/config_manager.h"

namespace Game {

void ItemKindModel::OnInit() {
  AttrsCtrl.InitWithTypes(ConfigManager::Constants().*layout_.storeTypes);
  AddMissingSlots();
}

// Also finds a free slot when given kEmptySlot. A kind without slots gets kNoSlot.
int ItemKindModel::SlotOf(int id) const {
  for (int slot = 0; slot < layout_.slotCount; ++slot) {
    if (holdings_.at(slot) == id) return slot;
  }
  return kNoSlot;
}

void ItemKindModel::Reset() {
  holdings_.clear();
  AddMissingSlots();
  // With this record gone, the next ReplaceLifeBonuses zeroes nothing from the former life.
  tempBaseAttrsDict.clear();
}

ItemKindModel::Share ItemKindModel::ReadShare(const GlobalStorageSaveData& save) const {
  return {.holdings = save.Get<Holdings>(layout_.holdings),
          .applied = save.Get<AttrMap>(NamesByKeys(layout_.appliedField, kAttributes)),
          .store = save.Get<AttrsSaveData>(layout_.storeField, kNamesNoRow)};
}

void ItemKindModel::CheckData(const GlobalStorageSaveData& save) const {
  ReadShare(save);
}

void ItemKindModel::MakeData(GlobalStorageSaveData& save) {
  save.Set(layout_.holdings.field, holdings_);
  save.Set(layout_.appliedField, tempBaseAttrsDict);
  save.Set(layout_.storeField, AttrsCtrl.ToSaveData());
}

void ItemKindModel::UseData(const GlobalStorageSaveData& save) {
  // Reads all three fields before the first member changes.
  Share share = ReadShare(save);
  holdings_ = std::move(share.holdings);
  AddMissingSlots();
  tempBaseAttrsDict = std::move(share.applied);
  AttrsCtrl.UseSaveData(share.store);
}

void ItemKindModel::AddMissingSlots() {
  // Leaves existing entries alone, so after loading it only fills slots that the save did not
  // have.
  for (int slot = 0; slot < layout_.slotCount; ++slot) holdings_.try_emplace(slot, kEmptySlot);
}

}  // namespace Game
