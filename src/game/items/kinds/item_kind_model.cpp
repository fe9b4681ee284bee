#include "game/items/kinds/item_kind_model.h"

#include "config/config_manager.h"

namespace Game {

void ItemKindModel::OnInit() {
  AttrsCtrl.InitWithTypes(ConfigManager::Constants().*layout_.storeTypes);
  AddMissingSlots();
}

int ItemKindModel::SlotOf(int id) const {
  for (int slot = 0; slot < layout_.slotCount; ++slot) {
    if (holdings_.at(slot) == id) return slot;
  }
  return kNoSlot;
}

void ItemKindModel::Reset() {
  holdings_.clear();
  AddMissingSlots();
  tempBaseAttrsDict.clear();
}

void ItemKindModel::MakeData(GlobalStorageSaveData& save) {
  save.Set(layout_.holdingsField, holdings_);
  save.Set(layout_.appliedField, tempBaseAttrsDict);
  save.Set(layout_.storeField, AttrsCtrl.ToSaveData());
}

void ItemKindModel::UseData(const GlobalStorageSaveData& save) {
  holdings_ = save.Get<Holdings>(layout_.holdingsField);
  AddMissingSlots();
  tempBaseAttrsDict = save.Get<AttrMap>(layout_.appliedField);
  AttrsCtrl.UseSaveData(save.Get<AttrsSaveData>(layout_.storeField));
}

void ItemKindModel::AddMissingSlots() {
  for (int slot = 0; slot < layout_.slotCount; ++slot) holdings_.try_emplace(slot, kEmptySlot);
}

}  // namespace Game
