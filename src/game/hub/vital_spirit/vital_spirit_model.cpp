/*
 * Brings the loaded vital spirit up to date and restores its daily reset count when the day turns.
 */
#include "game/hub/vital_spirit/vital_spirit_model.h"

#include "config/config_manager.h"
#include "framework/utils/time_util.h"

namespace Game {

void VitalSpiritModel::AfterLoadData() {
  // A time in year 1 counts as never set.
  if (LastAddSpiritTime.Year() == 1) LastAddSpiritTime = TimeUtil::LocalNow();
  UnlockDict.clear();
  // All content starts locked, whatever the save says; UpdateUnlockStatus opens what the level
  // allows.
  for (const cfg::ContentUnlockCfg& row : ConfigManager::Tables().ContentUnlock) UnlockDict[row.Id] = false;
  UpdateRefreshStatus();
}

void VitalSpiritModel::UpdateRefreshStatus() {
  const TimeUtil::DayTurn turn = TimeUtil::TurnDay(LastRefreshSpiritTime, LastRefreshSpiritDay, TimeUtil::LocalNow());
  if (turn == TimeUtil::DayTurn::Same) return;
  if (turn == TimeUtil::DayTurn::Later) refreshTimes = 1;
  SaveData();
}

void VitalSpiritModel::SetNewVersionFirstLogin(bool isLogin) {
  IsNewVersionFirstLogin = isLogin;
  SaveData();
}

void VitalSpiritModel::SetUnlockDict(int contentId, bool status) {
  if (bool* isUnlocked = UnlockDict.TryGet(contentId)) *isUnlocked = status;
}

}  // namespace Game
