/*
 * Moves the current life into its share of a save and back, and keeps the account's list of seen
 * plots. MakeData packs the life into a LifeShare, CheckData only reads one, and UseData reads one
 * and puts it into the life. The seen plots go another way, through a storage model of their own
 * that is fetched at first use and mirrored in a set for quick lookup.
 */
#include "game/state/life/user_data_manager.h"

#include "config/config_manager.h"
#include "game/companions/talents/talent_ctrl.h"
#include "game/state/life/stored_tables.h"
#include "storage/saved_model.h"

namespace Game {
namespace {

// MakeData fills this by position, so a member added or moved here must be added or moved there
// too.
struct LifeShare {
  AttrsSaveData attrsSaveData;
  int stone = 0;
  int lifeCurr = 0;
  int idCharacter = 0;
  GameDifficult gameDifficult{};
  std::vector<int> listTalent;
  std::vector<int> listSoulFetter;
  std::vector<int> AsignAttrList;
  bool IsWatchAutoPlayPlotAd = false;

  MORVATH_FIELDS(attrsSaveData, stone, lifeCurr, idCharacter, gameDifficult, listTalent, listSoulFetter, AsignAttrList,
                 IsWatchAutoPlayPlotAd)
  // A life played with no character chosen keeps none. The difficulty is checked with the story it picks.
  static constexpr auto kRows = DeclareRows(
      "attrsSaveData stone lifeCurr gameDifficult AsignAttrList IsWatchAutoPlayPlotAd",
      Names("idCharacter", kCharacters).OrNone(0), Names("listTalent", kTalents), Names("listSoulFetter", kFetters));
};

}  // namespace

const PlotUserData& UserDataManager::plotUserData() {
  return LoadPersistData();
}

bool UserDataManager::HasSeenPlot(int plotId) {
  // Called for its effect: it fills seenPlots_ before the lookup.
  LoadPersistData();
  return seenPlots_.contains(plotId);
}

void UserDataManager::MarkPlotSeen(int plotId) {
  PlotUserData& record = LoadPersistData();
  // A plot already in the set neither lengthens the list nor causes a save.
  if (!seenPlots_.insert(plotId).second) return;
  record.plots.push_back(plotId);
  SaveData();
}

void UserDataManager::SaveData() const {
  StorageManager::SaveData();
}

void UserDataManager::CheckData(const GlobalStorageSaveData& save) const {
  // The result is dropped, so the life in memory stays as it was.
  save.Read<LifeShare>();
}

void UserDataManager::UseData(const GlobalStorageSaveData& save) {
  const auto share = save.Read<LifeShare>();
  GlobalUserData& life = globalUserData;
  idCharacter = share.idCharacter;
  life.gameDifficult = share.gameDifficult;
  life.listTalent = share.listTalent;
  life.listSoulFetter = share.listSoulFetter;
  life.AsignAttrList = share.AsignAttrList;
  life.IsWatchAutoPlayPlotAd = share.IsWatchAutoPlayPlotAd;
  // The order matters: the talent controller is reset before the attributes are replaced, and
  // resumes once both the stored talents and the stored attributes are in place.
  StaticHelper::talentCtrl().Reset();
  life.AllAttrsCtrl.UseSaveData(share.attrsSaveData);
  StaticHelper::talentCtrl().Resume();
  life.SetStone(share.stone);
  life.SetLifeCurr(share.lifeCurr);
}

void UserDataManager::MakeData(GlobalStorageSaveData& save) {
  const GlobalUserData& life = globalUserData;
  save.Write(LifeShare{life.AllAttrsCtrl.ToSaveData(), life.Stone(), life.LifeCurr(), idCharacter, life.gameDifficult,
                       life.listTalent, life.listSoulFetter, life.AsignAttrList, life.IsWatchAutoPlayPlotAd});
}

PlotUserData& UserDataManager::LoadPersistData() {
  if (!plotUserData_) {
    plotUserData_ = &LoadStorageModel<PlotUserData>();
    // Filled only here and in MarkPlotSeen, so a plot added to the list by another path would not
    // be found.
    seenPlots_.insert(plotUserData_->plots.begin(), plotUserData_->plots.end());
  }
  return *plotUserData_;
}

}  // namespace Game
