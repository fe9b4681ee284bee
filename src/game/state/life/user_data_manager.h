// The holder of the current life, and of what the account remembers of all its lives.
#pragma once

#include <unordered_set>

#include "engine/core/global.h"
#include "game/state/life/global_user_data.h"
#include "storage/game_storage_system.h"

namespace Game {

struct PlotUserData {
  static constexpr std::string_view kStorageKey = "PlotUserData";

  std::vector<int> plots;  // every plot ever shown, in the order first seen

  MORVATH_FIELDS(plots)
};

class UserDataManager final : public IStorageOperation {
 public:
  static UserDataManager& Instance() { return Global<UserDataManager>(); }

  const PlotUserData& plotUserData();
  bool HasSeenPlot(int plotId);
  // Saves when the plot is new.
  void MarkPlotSeen(int plotId);
  void SaveData() const;

  void CheckData(const GlobalStorageSaveData& save) const override;
  void UseData(const GlobalStorageSaveData& save) override;
  void MakeData(GlobalStorageSaveData& save) override;
  bool CanSave() const override { return !globalUserData.HasEnded(); }

  GlobalUserData globalUserData;
  int idCharacter = 0;

 private:
  // Done on first use, so that every system finds the plots whenever it starts.
  PlotUserData& LoadPersistData();

  PlotUserData* plotUserData_ = nullptr;
  std::unordered_set<int> seenPlots_;
};

inline GlobalUserData& CurrentLife() {
  return UserDataManager::Instance().globalUserData;
}

}  // namespace Game
