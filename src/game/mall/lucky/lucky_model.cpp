#include "game/mall/lucky/lucky_model.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "engine/prefs/preferences.h"
#include "framework/utils/time_util.h"
#include "game/state/user/user_model.h"

namespace Game {

using cfg::Lucky::LuckyItemCfg;

LuckyPoolData::LuckyPoolData(const cfg::Lucky::LuckyPoolCfg& row, LuckyModel& model)
    : LastTimeKey(fmt::format("{}_LastTime", row.ID)), Cfg(&row), model_(&model) {
  for (const LuckyItemCfg& goods : ConfigManager::Tables().Goods) {
    if (goods.PoolType != row.ID || !goods.ItemID_Ref) continue;
    LuckyItemCfgs.push_back(&goods);
    TotalWeight = SaturatingAdd(TotalWeight, goods.Weight);
  }
  for (const LuckyItemCfg* goods : LuckyItemCfgs) {
    if (TotalWeight > 0) goods->Chance = static_cast<float>(goods->Weight) / static_cast<float>(TotalWeight);
  }
  std::ranges::stable_sort(LuckyItemCfgs, std::greater(), [](const auto* goods) { return goods->ItemID_Ref->Quality; });
}

// A draw stamped while the clock ran ahead counts as made when it is read, so the wait is never longer than a full one
// from there.
std::int64_t LuckyPoolData::LastFreeUseTime() const {
  const std::int64_t* kept = model_->LastFreeUseTimes.TryGet(Cfg->ID);
  if (!kept) return 0;
  auto stamp = static_cast<double>(*kept);
  const bool isUndated = TimeUtil::ForgetUndated(stamp);
  if (TimeUtil::BringBack(stamp, std::trunc(TimeUtil::CurrentUnixTime())) || isUndated) {
    model_->LastFreeUseTimes[Cfg->ID] = Saturate<std::int64_t>(stamp);
    model_->SaveData();
  }
  return model_->LastFreeUseTimes[Cfg->ID];
}

void LuckyPoolData::SetLastFreeUseTime(std::int64_t unixTime) {
  model_->LastFreeUseTimes[Cfg->ID] = unixTime;
  model_->SaveData();
}

void LuckyModel::OnInit() {
  const bool isKept = StorageManager::GetStorageModel<LuckySaveData>() != nullptr;
  SavedModel::OnInit();
  for (const auto& row : ConfigManager::Tables().Pool) pools_.try_emplace(row.ID, row, *this);
  isKept ? ForgetDeviceStamps() : TakeOverDeviceStamps();
}

// An account from before its record held the free draws finds them where the device kept them, so that it loses
// nothing and gets nothing by the change. A new account takes nothing from the device: that was another account's. The
// user's record was read before this one, and its first stamina is given only later in the start.
void LuckyModel::TakeOverDeviceStamps() {
  const UserSaveData* user = StorageManager::GetStorageModel<UserSaveData>();
  if (!user || !user->HasFirstPower) return;
  for (const auto& [id, pool] : pools_) {
    if (Preferences::HasKey(pool.LastTimeKey)) LastFreeUseTimes[id] = Preferences::GetInt(pool.LastTimeKey);
  }
  SaveData();
}

// Once the archive on disk holds them, the device's copies are left behind.
void LuckyModel::ForgetDeviceStamps() {
  bool hasForgotten = false;
  for (const auto& [id, pool] : pools_) {
    if (!Preferences::HasKey(pool.LastTimeKey)) continue;
    Preferences::DeleteKey(pool.LastTimeKey);
    hasForgotten = true;
  }
  if (hasForgotten) Preferences::Save();
}

}  // namespace Game
