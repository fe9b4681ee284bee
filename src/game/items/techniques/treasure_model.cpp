#include "game/items/techniques/treasure_model.h"

namespace Game {
namespace {

constexpr std::string_view kBagField = "TreasureBagList";

}  // namespace

TreasureModel::TreasureModel()
    : ItemKindModel({.slotCount = kSlotCount,
                     .storeTypes = &cfg::VerticalDefine::GFAttrList,
                     .holdingsField = "CharacterTreasureDict",
                     .appliedField = "tempGongFaAttrsDict",
                     .storeField = "attrsGongFaSaveData"}) {}

void TreasureModel::Reset() {
  ItemKindModel::Reset();
  TreasureBagList.clear();
}

void TreasureModel::MakeData(GlobalStorageSaveData& save) {
  ItemKindModel::MakeData(save);
  save.Set(kBagField, TreasureBagList);
}

void TreasureModel::UseData(const GlobalStorageSaveData& save) {
  ItemKindModel::UseData(save);
  TreasureBagList = save.Get<std::vector<int>>(kBagField);
}

}  // namespace Game
