/*
 * Brings the saved gift data in line with the gift table after loading, and clears daily push
 * counts when a later UTC day begins.
 */
#include "game/mall/push/push_gift_model.h"

#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/mall/push/push_gift_system.h"
#include "game/state/static_helper.h"

namespace Game {

void PushGiftModel::Reset() {
  if (TimeUtil::TurnUtcDay(PushGiftRefresh, TimeUtil::CurrentUnixTime()) != TimeUtil::DayTurn::Later) return;
  for (const auto& row : ConfigManager::Tables().PushGift) {
    // A first parameter other than 0 means that the count is never cleared here, so it limits the
    // pushes for good.
    const bool isCountedDaily = row.Param.at(0) == 0;
    if (isCountedDaily) PushGiftDataVeryDayDict[row.ID] = 0;
  }
}

void PushGiftModel::AfterLoadData() {
  uid = StaticHelper::uid();
  for (auto& [gift, expiry] : PushGiftDataUnixTimeDict) TimeUtil::ForgetUndated(expiry);
  for (const auto& row : ConfigManager::Tables().PushGift) {
    PushGiftDataUnixTimeDict.try_emplace(row.ID, 0);
    PushGiftDataVeryDayDict.try_emplace(row.ID, 0);
  }
  Reset();
  SaveData();
}

// GetHasUnlock is called for its side effect: MinTime must match the downloaded expiries before
// the listeners hear of the refresh.
void PushGiftModel::AfterDownload() {
  GetSystem<PushGiftSystem>().GetHasUnlock();
  SendEvent<RefreshPushGiftEvent>();
}

}  // namespace Game
