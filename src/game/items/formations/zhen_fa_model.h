// The life's one formation slot.
#pragma once

#include "game/items/kinds/item_kind_model.h"

namespace Game {

// Describes the formation slot to the base class, which does the storing, searching and saving; an
// empty slot is exempt from naming a row.
class ZhenFaModel : public ItemKindModel {
 public:
  ZhenFaModel()
      : ItemKindModel({.slotCount = 1,
                       .storeTypes = &cfg::VerticalDefine::ZFAttrList,
                       .holdings = NamesByValues("CharacterZhenFaDict", kFormations).OrNone(kEmptySlot),
                       .appliedField = "tempZhenFattrsDict",
                       .storeField = "attrsZhenFaSaveData"}) {}

  int GetZhenFaIndexById(int id) const { return SlotOf(id); }

  // Another name for the base's holdings, so it follows every change to them.
  const Holdings& CharacterZhenFaDict = holdings_;
};

}  // namespace Game
