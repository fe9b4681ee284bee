/*
 * Keeps the account's soul levels in its own saved data and passes the life's share through a
 * snapshot. MakeData, CheckData and UseData all go through SoulShare, so a new field of the life
 * has to be added to that struct, to its declarations and to both copies. The levels are not part
 * of it.
 */
#include "game/items/souls/general_soul_model.h"

#include "config/config_manager.h"
#include "game/items/souls/general_soul_system.h"

namespace Game {
namespace {

// MakeData fills this by position, so the order of the fields matters.
struct SoulShare {
  OrderedMap<int, int> CharacterSoulsDict;
  AttrMap tempBaseAttrsList;
  int WatchADNum = 0;
  AttrsSaveData attrsFaBaoSaveData;

  MORVATH_FIELDS(CharacterSoulsDict, tempBaseAttrsList, WatchADNum, attrsFaBaoSaveData)
  static constexpr auto kRows = DeclareRows("WatchADNum attrsFaBaoSaveData", NamesByKeys("CharacterSoulsDict", kSouls),
                                            NamesByKeys("tempBaseAttrsList", kAttributes));
};

}  // namespace

void GeneralSoulModel::OnInit() {
  AttrsCtrl.Init(ConfigManager::Tables().Attr.DataList);
  LoadData();
}

void GeneralSoulModel::AfterLoadData() {
  // try_emplace leaves a stored level alone, so only souls new to the table start at 1.
  for (const auto& soul : ConfigManager::Tables().SoulBase) SoulLevelDictData.try_emplace(soul.ID, 1);
  SaveData();
}

void GeneralSoulModel::AfterDownload() {
  // The levels may have changed, and the attributes derived from them are rebuilt from the table.
  GetSystem<GeneralSoulSystem>().InitSoulBaseAttr();
}

int GeneralSoulModel::getSoulLevel(int id) const {
  return ConfigManager::Tables().SoulBase.Contains(id) ? SoulLevelDict.GetOr(id, 1) : -1;
}

void GeneralSoulModel::setSoulLevel(int id, int level, bool isSave) {
  // Writes only to an existing entry, so an unknown id never gets a level.
  if (int* stored = SoulLevelDictData.TryGet(id)) *stored = level;
  if (isSave) SaveData();
}

void GeneralSoulModel::ClearLifeSouls() {
  // WatchADNum stays as it is; GeneralSoulSystem::initEachGame resets that.
  CharacterSoulsDict.clear();
  tempBaseAttrsDict.clear();
}

void GeneralSoulModel::MakeData(GlobalStorageSaveData& save) {
  save.Write(SoulShare{CharacterSoulsDict, tempBaseAttrsDict, WatchADNum, AttrsCtrl.ToSaveData()});
}

void GeneralSoulModel::CheckData(const GlobalStorageSaveData& save) const {
  save.Read<SoulShare>();
}

void GeneralSoulModel::UseData(const GlobalStorageSaveData& save) {
  // The whole share is read before the first member is overwritten.
  const auto share = save.Read<SoulShare>();
  CharacterSoulsDict = share.CharacterSoulsDict;
  tempBaseAttrsDict = share.tempBaseAttrsList;
  WatchADNum = share.WatchADNum;
  AttrsCtrl.UseSaveData(share.attrsFaBaoSaveData);
}

}  // namespace Game
