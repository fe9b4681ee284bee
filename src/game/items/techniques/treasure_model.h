// The life's five technique slots. The classes and tables of techniques carry the name "treasure".
#pragma once

#include "game/items/kinds/item_kind_model.h"

namespace Game {

class TreasureModel : public ItemKindModel {
 public:
  static constexpr int kSlotCount = 5;

  TreasureModel();

  int GetTreasureIndexById(int treasureId) const { return SlotOf(treasureId); }

  void Reset() override;
  void CheckData(const GlobalStorageSaveData& save) const override;
  void MakeData(GlobalStorageSaveData& save) override;
  void UseData(const GlobalStorageSaveData& save) override;

  const Holdings& CharacterTreasureDict = holdings_;
  std::vector<int> TreasureBagList;  // what TreasureBagView lists; no rule adds to it
};

}  // namespace Game
