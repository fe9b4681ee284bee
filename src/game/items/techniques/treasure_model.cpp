/*
 * Configures the shared slot model for techniques and adds the bag list to it. Each override runs
 * the base step first and then does the same for TreasureBagList, so slots and bag are reset,
 * saved and loaded together.
 */
#include "game/items/techniques/treasure_model.h"

namespace Game {
namespace {

constexpr NamedRows kBagField = Names("TreasureBagList", kTechniques);

}  // namespace

TreasureModel::TreasureModel()
    : ItemKindModel({.slotCount = kSlotCount,
                     .storeTypes = &cfg::VerticalDefine::GFAttrList,
                     .holdings = NamesByValues("CharacterTreasureDict", kTechniques).OrNone(kEmptySlot),
                     .appliedField = "tempGongFaAttrsDict",
                     .storeField = "attrsGongFaSaveData"}) {}

void TreasureModel::Reset() {
  ItemKindModel::Reset();
  TreasureBagList.clear();
}

void TreasureModel::MakeData(GlobalStorageSaveData& save) {
  ItemKindModel::MakeData(save);
  save.Set(kBagField.field, TreasureBagList);
}

void TreasureModel::CheckData(const GlobalStorageSaveData& save) const {
  ItemKindModel::CheckData(save);
  // The value is dropped: the read only tests the field, and the model stays unchanged until
  // UseData.
  save.Get<std::vector<int>>(kBagField);
}

void TreasureModel::UseData(const GlobalStorageSaveData& save) {
  ItemKindModel::UseData(save);
  TreasureBagList = save.Get<std::vector<int>>(kBagField);
}

}  // namespace Game
