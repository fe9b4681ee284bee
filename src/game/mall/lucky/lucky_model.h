// The pools of the lucky draw, built once from the tables, and the account's record of its free draws.
#pragma once

#include <cstdint>

#include "config/feature/lucky.h"
#include "engine/core/ordered_map.h"
#include "game/namespace.h"
#include "storage/saved_model.h"

namespace Game {

// The pool that every screen draws from.
inline constexpr int kLuckyPoolId = 1001;

struct LuckySaveData {
  static constexpr std::string_view kStorageKey = "LuckySaveData";

  // Unix seconds of each pool's last free draw, by pool id. It is the account's, so it is written in the same write as
  // the goods that the draw gave.
  OrderedMap<int, std::int64_t> LastFreeUseTimes;

  MORVATH_FIELDS(LastFreeUseTimes)
};

class LuckyModel;

class LuckyPoolData {
 public:
  LuckyPoolData(const cfg::Lucky::LuckyPoolCfg& row, LuckyModel& model);

  // Unix seconds of the last free draw; 0 for none.
  std::int64_t LastFreeUseTime() const;
  void SetLastFreeUseTime(std::int64_t unixTime);

  // Where the device kept the time of the last free draw before the account's record held it.
  std::string LastTimeKey;
  const cfg::Lucky::LuckyPoolCfg* Cfg;
  int TotalWeight = 0;
  std::vector<const cfg::Lucky::LuckyItemCfg*> LuckyItemCfgs;  // best quality first

 private:
  LuckyModel* model_;
};

class LuckyModel : public SavedModel<LuckySaveData> {
 public:
  // Null for an unknown pool.
  LuckyPoolData* GetLuckyPoolData(int poolId) { return pools_.TryGet(poolId); }
  const OrderedMap<int, LuckyPoolData>& AllLuckyPoolData() const { return pools_; }

 private:
  void OnInit() override;
  void TakeOverDeviceStamps();
  void ForgetDeviceStamps();

  OrderedMap<int, LuckyPoolData> pools_;
};

}  // namespace Game
