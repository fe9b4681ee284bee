// The records of the chapter mode, "异闻录" to the player. All but the best records start again each local day.
#pragma once

#include "engine/calendar/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/namespace.h"
#include "storage/saved_model.h"

namespace Game {

struct DovOrozOvoData {
  static constexpr std::string_view kStorageKey = "DovOrozOvoData";

  OrderedMap<int, int> DifficultyDict;       // today's clears, by difficulty
  OrderedMap<int, int> BestRecordDict;       // the farthest chapter, by difficulty
  OrderedMap<int, int> DailyBestRecordDict;  // the same for today
  OrderedMap<int, bool> HasGetRewardDict;    // claimed today, by treasure level
  DateTime LastLoginTime;                    // the day that the daily values belong to
  std::int64_t LastLoginDay = 0;             // the account's local date of it, in days since 1970; 0 before it was kept
  int DailyChallengeTimes = 0;               // today's openings of the mode's screen

  MORVATH_FIELDS(DifficultyDict, BestRecordDict, DailyBestRecordDict, HasGetRewardDict, LastLoginTime,
                 DailyChallengeTimes, LastLoginDay)
};

// Each operation begins the new day first if it is due, and saves what it changes.
class DovOrozOvoModel : public SavedModel<DovOrozOvoData> {
 public:
  // Begins the new day if it is due. A clock that is set back brings no new day.
  void RefreshDict();

  void ChangeClearStats(int id, int clearTimes);
  // A record only rises.
  void ChangeBestRecord(int id, int bestRecord) { RaiseRecord(BestRecordDict, id, bestRecord); }
  void ChangeDailyBestRecord(int id, int bestRecord) { RaiseRecord(DailyBestRecordDict, id, bestRecord); }
  void SetHasGetRewardDict(int id, bool hasGet);
  void AddDailyChallengeTimes();
  int GetDailyChallengeTimes();

  int Difficulty = 0;  // of the life being played, whose snapshot stores it

 private:
  void AfterLoadData() override;
  void RaiseRecord(OrderedMap<int, int>& records, int id, int chapter);
};

}  // namespace Game
