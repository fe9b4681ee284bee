/*
 * Keeps the mode's saved records and clears the daily ones when TurnDay reports a new day. The
 * methods that change a record or read the daily count call RefreshDict first, so the clearing
 * happens before the value is touched and cannot wipe what was just written.
 */
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"

#include "config/config_manager.h"
#include "framework/utils/time_util.h"

namespace Game {

void DovOrozOvoModel::AfterLoadData() {
  RefreshDict();
  const cfg::Tables& tables = ConfigManager::Tables();
  // try_emplace leaves loaded entries alone and gives rows that are new to the save a 0 or false.
  for (const auto& row : tables.DovOrozOvoDifficulty) DifficultyDict.try_emplace(row.DifficultyId);
  for (const auto& row : tables.DovOrozOvoTreasure) HasGetRewardDict.try_emplace(row.TreasureLevel);
  SaveData();
}

void DovOrozOvoModel::RefreshDict() {
  const TimeUtil::DayTurn turn = TimeUtil::TurnDay(LastLoginTime, LastLoginDay, TimeUtil::LocalNow());
  if (turn == TimeUtil::DayTurn::Same) return;
  if (turn == TimeUtil::DayTurn::Ahead) return SaveData();
  for (auto& [level, isClaimed] : HasGetRewardDict) isClaimed = false;
  for (auto& [id, clears] : DifficultyDict) clears = 0;
  for (auto& [id, chapter] : DailyBestRecordDict) chapter = 0;
  DailyChallengeTimes = 0;
  SaveData();
}

void DovOrozOvoModel::ChangeClearStats(int id, int clearTimes) {
  RefreshDict();
  int& clears = DifficultyDict[id];
  if (clears == ConfigManager::Constants().DovOrozOvoRequestPassTime) return;
  clears = SaturatingAdd(clears, clearTimes);
  SaveData();
}

void DovOrozOvoModel::RaiseRecord(OrderedMap<int, int>& records, int id, int chapter) {
  RefreshDict();
  // A first record is stored even if it is 0. After that only a higher one counts: after 5, a 3 is
  // dropped and a 7 is stored.
  if (records.contains(id) && records.at(id) >= chapter) return;
  records[id] = std::max(0, chapter);
  SaveData();
}

void DovOrozOvoModel::SetHasGetRewardDict(int id, bool hasGet) {
  RefreshDict();
  HasGetRewardDict[id] = hasGet;
  SaveData();
}

void DovOrozOvoModel::AddDailyChallengeTimes() {
  // The getter begins a due day first, so the first opening of a new day stores 1.
  DailyChallengeTimes = SaturatingAdd(GetDailyChallengeTimes(), 1);
  SaveData();
}

int DovOrozOvoModel::GetDailyChallengeTimes() {
  RefreshDict();
  return DailyChallengeTimes;
}

}  // namespace Game
