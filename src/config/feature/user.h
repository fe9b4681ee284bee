// The account's daily limits and unlocks.
#pragma once

#include <string>
#include <vector>

#include "config/core/item.h"
#include "config/feature/task.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg::User {

// The tasks of one day of the newbie event.
struct NewbieTaskCfg {
  int Day = 0;
  std::vector<int> TaskIdList;

  std::vector<const Task::TaskDataCfg*> TaskIdList_Ref;

  MORVATH_FIELDS(Day, TaskIdList)
  MORVATH_KINDS({kind::Free, "TaskIdList"})
};

// One gift of the over-charge offer.
struct OverChargeCfg {
  int ID = 0;
  std::string Desc;
  std::vector<item::Simple> Reward;
  int Interval = 0;  // day of the offer, from 1

  MORVATH_FIELDS(ID, Desc, Reward, Interval)
  MORVATH_KINDS({kind::Free, "Interval"})
};

// A time of day at which stamina can be claimed.
struct PowerCfg {
  int ID = 0;
  std::string DateStr;  // "H:M:S"
  std::vector<item::Simple> Reward;

  MORVATH_FIELDS(ID, DateStr, Reward)
};

}  // namespace cfg::User

namespace cfg::UnLock {

// The period that opens one general-soul slot.
struct TreasureUnLock {
  int ID = 0;
  int PeriodNeed = 0;

  MORVATH_FIELDS(ID, PeriodNeed)
  MORVATH_KINDS({kind::Free, "PeriodNeed"})
};

}  // namespace cfg::UnLock
