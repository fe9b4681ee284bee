// The pools of the lucky draw, built once from the tables. Nothing of it is in the archive.
#pragma once

#include <optional>

#include "config/feature/lucky.h"
#include "engine/core/ordered_map.h"
#include "framework/architecture/architecture.h"
#include "game/namespace.h"

namespace Game {

// The pool that every screen draws from.
inline constexpr int kLuckyPoolId = 1001;

class LuckyPoolData {
 public:
  explicit LuckyPoolData(const cfg::Lucky::LuckyPoolCfg& row);

  // Unix seconds of the last free draw, which the device remembers rather than the account.
  int LastFreeUseTime() const;
  void SetLastFreeUseTime(int unixTime);

  std::string LastTimeKey;
  const cfg::Lucky::LuckyPoolCfg* Cfg;
  int TotalWeight = 0;
  std::vector<const cfg::Lucky::LuckyItemCfg*> LuckyItemCfgs;  // best quality first

 private:
  mutable std::optional<int> lastFreeUseTime_;
};

class LuckyModel : public AbstractModel {
 public:
  // Null for an unknown pool.
  LuckyPoolData* GetLuckyPoolData(int poolId) { return pools_.TryGet(poolId); }
  const OrderedMap<int, LuckyPoolData>& AllLuckyPoolData() const { return pools_; }

 private:
  void OnInit() override;

  OrderedMap<int, LuckyPoolData> pools_;
};

}  // namespace Game
