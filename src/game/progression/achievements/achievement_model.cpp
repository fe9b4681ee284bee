/*
 * Keeps the record of unlocked achievements in step with the config table. Loaded and downloaded
 * data pass through Merge, which drops ids that the table lacks and adds only what is missing, so
 * whatever is in the containers first wins. Separately, MakeData and UseData carry AchieveSystem's
 * InitTotalArr through the game save.
 */
#include "game/progression/achievements/achievement_model.h"

#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/progression/achievements/achieve_system.h"

namespace Game {
namespace {

constexpr std::string_view kInitTotalField = "InitTotalArr";

}  // namespace

void AchievementModel::Unlock(int id) {
  if (!IsUnlocked(id)) listArchive.push_back(id);
  AchieveDict.try_emplace(id, TimeUtil::CurrentUnixTime());
}

void AchievementModel::MakeData(GlobalStorageSaveData& save) {
  save.Set(kInitTotalField, GetSystem<AchieveSystem>().InitTotalArr);
}

void AchievementModel::CheckData(const GlobalStorageSaveData& save) const {
  save.Get<int>(kInitTotalField, kNamesNoRow);
}

void AchievementModel::UseData(const GlobalStorageSaveData& save) {
  GetSystem<AchieveSystem>().SetInitTotalArr(save.Get<int>(kInitTotalField, kNamesNoRow));
}

void AchievementModel::OnInit() {
  GameStorageSystem::Register(this);
  LoadData();
}

void AchievementModel::AfterLoadData() {
  const auto& table = ConfigManager::Tables().Achievement;
  // A copy is needed because Merge refills the same two containers that are emptied next.
  const AchieveModelData loaded = *this;
  listArchive.clear();
  AchieveDict.clear();
  Merge(loaded);

  // If the table lacks the worn row, the first Init row replaces it and is unlocked with it;
  // without such a row the value becomes 0.
  if (!table.Contains(preSelect)) {
    const auto* first = table.FindBy(&AchievementCfg::AchieveConType, cfg::achievement::AchieveConType::Init);
    preSelect = first ? first->ID : 0;
    if (first) Unlock(preSelect);
  }
  for (int group = 1; group <= kGroupCount; ++group) NewRedPoint.try_emplace(group, false);
  SaveData();
}

// Nothing that was earned on this device is lost to a download.
void AchievementModel::DownloadCloudGameSave(const JsonDict& jsonDict) {
  const AchieveModelData own = *this;
  SavedModel::DownloadCloudGameSave(jsonDict);
  const AchieveModelData downloaded = *this;
  // This device's entries go in first, so they keep their order and times: with id 7 at 100 here
  // and at 50 in the download, 100 stays.
  listArchive = own.listArchive;
  AchieveDict = own.AchieveDict;
  Merge(downloaded);
}

void AchievementModel::Merge(const AchieveModelData& record) {
  const auto& table = ConfigManager::Tables().Achievement;
  for (const int id : record.listArchive) {
    if (table.Contains(id) && !IsUnlocked(id)) listArchive.push_back(id);
  }
  for (auto [id, time] : record.AchieveDict) {
    TimeUtil::ForgetUndated(time);
    if (table.Contains(id)) AchieveDict.try_emplace(id, time);
  }
}

}  // namespace Game
