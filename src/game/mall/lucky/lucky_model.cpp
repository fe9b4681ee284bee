#include "game/mall/lucky/lucky_model.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "engine/prefs/preferences.h"

namespace Game {

using cfg::Lucky::LuckyItemCfg;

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

int LuckyPoolData::LastFreeUseTime() const {
  if (!lastFreeUseTime_) lastFreeUseTime_ = Preferences::GetInt(LastTimeKey);
  return *lastFreeUseTime_;
}

void LuckyPoolData::SetLastFreeUseTime(int unixTime) {
  lastFreeUseTime_ = unixTime;
  Preferences::SetInt(LastTimeKey, unixTime);
  // The reward is saved at once; were this left until quitting, a kill would bring the free draw back.
  Preferences::Save();
}

void LuckyModel::OnInit() {
  for (const auto& row : ConfigManager::Tables().Pool) pools_.try_emplace(row.ID, row);
}

}  // namespace Game
