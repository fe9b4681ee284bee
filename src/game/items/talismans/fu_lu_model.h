// The life's one talisman slot. Its bonuses never reach the life's attributes: battle reads them here.
#pragma once

#include "game/items/kinds/item_kind_model.h"

namespace Game {

class FuLuModel : public ItemKindModel {
 public:
  FuLuModel()
      : ItemKindModel({.slotCount = 1,
                       .storeTypes = &cfg::VerticalDefine::FLAttrList,
                       .holdings = NamesByValues("CharacterFuLuDict", kTalismans).OrNone(kEmptySlot),
                       .appliedField = "tempFuLuttrsDict",
                       .storeField = "attrsFuLuSaveData"}) {}

  int GetFuLuIndexById(int id) const { return SlotOf(id); }
  bool IsHasFuLu() const { return FirstFreeSlot() == kNoSlot; }
  // The per cent by which the talisman lowers that kind of damage.
  int GetValueByAttrType(AttrType type) const { return tempBaseAttrsDict.GetOr(type); }

  const Holdings& CharacterFuLuDict = holdings_;
};

}  // namespace Game
