// The account's achievements, and the designation that its lives wear.
#pragma once

#include "game/namespace.h"
#include "storage/game_storage_system.h"
#include "storage/saved_model.h"

namespace Game {

struct AchieveModelData {
  static constexpr std::string_view kStorageKey = "AchieveModelData";

  std::vector<int> listArchive;         // in the order they were unlocked
  int preSelect = 0;                    // the designation's achievement; 0 for none
  OrderedMap<int, double> AchieveDict;  // when each was unlocked, in unix seconds
  OrderedMap<int, bool> NewRedPoint;    // by group: it holds one that the player has not looked at

  MORVATH_FIELDS(listArchive, preSelect, AchieveDict, NewRedPoint)
};

class AchievementModel : public SavedModel<AchieveModelData>, public IStorageOperation {
 public:
  static constexpr int kGroupCount = 3;  // statistics, plots and designations, from 1

  AchievementModel() : SavedModel("AchievementModel") {}

  bool IsUnlocked(int id) const { return std::ranges::count(listArchive, id) > 0; }
  // One that is unlocked already keeps its place and its time. Does not save.
  void Unlock(int id);

  void CheckData(const GlobalStorageSaveData& save) const override;
  void MakeData(GlobalStorageSaveData& save) override;
  void UseData(const GlobalStorageSaveData& save) override;

 private:
  void OnInit() override;
  void AfterLoadData() override;
  void DownloadCloudGameSave(const JsonDict& jsonDict) override;
  // Adds what the table still knows of a record.
  void Merge(const AchieveModelData& record);
};

}  // namespace Game
