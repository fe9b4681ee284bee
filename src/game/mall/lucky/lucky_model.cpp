#include "game/mall/lucky/lucky_model.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "engine/prefs/preferences.h"
#include "framework/utils/time_util.h"

namespace Game {

using cfg::Lucky::LuckyItemCfg;

namespace {

void Remember(const std::string& key, int unixTime) {
  Preferences::SetInt(key, unixTime);
  // The reward is saved at once; were this left until quitting, a kill would bring the free draw back.
  Preferences::Save();
}

}  // namespace

LuckyPoolData::LuckyPoolData(const cfg::Lucky::LuckyPoolCfg& row)
    : LastTimeKey(fmt::format("{}_LastTime", row.ID)), Cfg(&row) {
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

// A draw stamped while the clock ran ahead counts as made when it is first read, so the wait is never longer than a
// full one from there.
int LuckyPoolData::LastFreeUseTime() const {
  if (lastFreeUseTime_) return *lastFreeUseTime_;
  double stamp = Preferences::GetInt(LastTimeKey);
  const bool isBroughtBack = TimeUtil::BringBack(stamp, std::trunc(TimeUtil::CurrentUnixTime()));
  lastFreeUseTime_ = Saturate(stamp);
  if (isBroughtBack) Remember(LastTimeKey, *lastFreeUseTime_);
  return *lastFreeUseTime_;
}

void LuckyPoolData::SetLastFreeUseTime(int unixTime) {
  lastFreeUseTime_ = unixTime;
  Remember(LastTimeKey, unixTime);
}

void LuckyModel::OnInit() {
  for (const auto& row : ConfigManager::Tables().Pool) pools_.try_emplace(row.ID, row);
}

}  // namespace Game
