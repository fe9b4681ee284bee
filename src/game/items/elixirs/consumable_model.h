// How often the life has taken each elixir. The private store also holds the shop's ItemDiscount and SuperAddP.
#pragma once

#include "engine/format/arithmetic.h"
#include "game/items/kinds/item_kind_model.h"

namespace Game {

class ConsumableModel : public ItemKindModel {
 public:
  ConsumableModel()
      : ItemKindModel({.storeTypes = &cfg::VerticalDefine::DYAttrList,
                       .holdings = NamesByKeys("CharacterDanYaoDict", kElixirs),
                       .appliedField = "tempDanYaoAttrsDict",
                       .storeField = "attrsDanYaoSaveData"}) {}

  void AddDanYaoDictById(int id) { holdings_[id] = SaturatingAdd(holdings_.GetOr(id), 1); }

  const Holdings& CharacterDanYaoDict = holdings_;
};

}  // namespace Game
