// The mystery mode's state: the floor reached, the idle period with its pending rewards, and the incense cards.
#pragma once

#include <string>
#include <vector>

#include "config/core/quality.h"
#include "engine/core/ordered_map.h"
#include "game/namespace.h"
#include "storage/saved_model.h"

namespace Game {

struct MysteryData {
  static constexpr std::string_view kStorageKey = "MysteryData";

  int CurDifficult = 0;  // the floor
  std::string uid;
  double OnHookUnixTime = 0;           // when the idle period began
  double QuickUnixTime = 0;            // when Count last started again
  std::int64_t QuickDay = 0;           // the account's local date then, in days since 1970; 0 before it was kept
  std::vector<int> PassDifficultList;  // in the order cleared
  int Count = 0;                       // quick claims used today
  OrderedMap<int, int> CurRewardDict;  // rolled and not claimed yet, by item id
  int AlreadyGetRewardMinute = 0;      // the minutes of this period that are in CurRewardDict
  OrderedMap<std::string, bool> MysteryCardActivationStatusDict;

  MORVATH_FIELDS(CurDifficult, uid, OnHookUnixTime, QuickUnixTime, PassDifficultList, Count, CurRewardDict,
                 AlreadyGetRewardMinute, MysteryCardActivationStatusDict, QuickDay)
};

// The floor's idle income, or its period, changed.
struct RefreshMysteryEvent {};
struct RefreshMysteryCardEvent {};

class MysteryModel : public SavedModel<MysteryData> {
 public:
  // --- Floors
  bool HasPassed(int floor) const;
  // True once the last floor is cleared.
  bool IsPassMaxDiffCult() const { return HasPassed(CurDifficult); }
  // After a first clear, which the caller has added to PassDifficultList.
  void UpDifficult();
  // Tells the tasks the highest floor cleared.
  void ReportClearedFloor() const;
  void RefreshWeight();

  // --- Idle income
  // Starts a new period with nothing pending.
  void SetOnHookTimeRefresh();
  // Restores the quick claims on a new day.
  void SetPromptlyNum();

  // --- Cards
  // Ignores an unknown id.
  void SetCardStatus(const std::string& id, bool status);
  bool IsCardActive(const std::string& id) const { return MysteryCardActivationStatusDict.GetOr(id); }
  int GetAlreadyActivationNum() const;

  // The floor's weights for a random item, with the mall's bonus as it was at the start or at the last rise.
  std::vector<cfg::RewardWeight> FinalRewardWeights;

 private:
  void AfterLoadData() override;
  void AfterDownload() override { RefreshWeight(); }
};

}  // namespace Game
