// The lucky draw.
#pragma once

#include "config/core/item.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg::Lucky {

// A pool and its prices. Each second cost is paid when the first cannot be.
struct LuckyPoolCfg {
  int ID = 0;
  item::Simple OneCost;
  item::Simple OneCost2;
  item::Simple TenCost;
  item::Simple TenCost2;
  item::Simple HundredCost;
  item::Simple HundredCost2;
  int MinTenSSCount = 0;    // SS results guaranteed in ten
  int FreeRecoverTime = 0;  // seconds between free draws

  MORVATH_FIELDS(ID, OneCost, OneCost2, TenCost, TenCost2, HundredCost, HundredCost2, MinTenSSCount, FreeRecoverTime)
  MORVATH_KINDS({kind::Amount, "MinTenSSCount"}, {kind::Period, "FreeRecoverTime"})
};

// One good of a pool.
struct LuckyItemCfg {
  int ID = 0;
  int PoolType = 0;  // the pool's ID
  int ItemID = 0;
  int RewardNum = 0;
  mutable int FinalRewardNum = 0;  // count granted by the latest draw
  int Weight = 0;
  int TenWeight = 0;         // weight in guarantee picks
  mutable float Chance = 0;  // share of the pool, set by the lucky model

  const item::ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, PoolType, ItemID, RewardNum, FinalRewardNum, Weight, TenWeight, Chance)
  MORVATH_KINDS({kind::Free, "PoolType ItemID FinalRewardNum Chance"}, {kind::Amount, "RewardNum"},
                {kind::Weight, "Weight TenWeight"})
};

}  // namespace cfg::Lucky
