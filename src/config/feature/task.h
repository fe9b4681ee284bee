// Daily and long-running tasks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/core/item.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg::Task {

enum class TaskType { Daily = 1, OnLine };
MORVATH_ENUM(TaskType, Daily, OnLine)

// The subtypes of TaskConType. Each value is the type id that stands for it in the pack.
enum class TaskConKind {
  JiFenBuy = 96674015,
  PowerBuy = 101636490,
  ChallengeMystery = 109823141,
  TalentLevel = 304310031,
  LinYuBuy = 421619714,
  SoulLeve = 983208132,
  ADBox = 1855712543,
  Login = 1867187648,
  AchieveUnlock = -1740774324,
  DrawCard = -1584295747,
  PartnerStage = -1550181153,
  BagExchange = -1374183582,
  PassMystery = -1278813947,
  OmnipotentFragment = -963750328,
  WeaponLevel = -463694881,
  Rebirth = -189846781,
};
MORVATH_ENUM(TaskConKind, JiFenBuy, PowerBuy, ChallengeMystery, TalentLevel, LinYuBuy, SoulLeve, ADBox, Login,
             AchieveUnlock, DrawCard, PartnerStage, BagExchange, PassMystery, OmnipotentFragment, WeaponLevel, Rebirth)

// Which progress a stage counts and how much of it. The subtype's name is the progress key.
struct TaskConType {
  TaskConKind Kind = TaskConKind::JiFenBuy;
  int TargetValue = 0;
  int Level = 0;
  int Stage = 0;

  // Whether this subtype has the named field.
  bool Has(std::string_view field) const {
    if (field == "Level") return Kind == TaskConKind::TalentLevel || Kind == TaskConKind::WeaponLevel;
    if (field == "Stage") return Kind == TaskConKind::PartnerStage;
    return true;
  }

  MORVATH_FIELDS(TargetValue, Level, Stage)
  MORVATH_KINDS({kind::Free, "Level Stage"}, {kind::Amount, "TargetValue"})
};

// One stage of a task.
struct TaskDataAndReward {
  TaskConType TaskData;
  std::vector<item::Simple> Reward;
  std::vector<item::Simple> ExtraReward;  // needs the newbie privilege

  MORVATH_FIELDS(TaskData, Reward, ExtraReward)
};

// One task.
struct TaskDataCfg {
  int ID = 0;
  TaskType Type = TaskType::Daily;
  std::string TaskTypeStr;  // progress key, the name of the stages' subtype
  std::string Desc;         // {0} is the target, {1} the level or stage
  std::vector<Task::TaskDataAndReward> TaskDataAndReward;

  MORVATH_FIELDS(ID, Type, TaskTypeStr, Desc, TaskDataAndReward)
};

}  // namespace cfg::Task
