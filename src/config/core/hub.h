// The account's progression around the home hub.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/core/item.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg {

enum class PushCardType { DayLogin, MonthCard, SeasonCard, WeekCard, Recharge };
MORVATH_ENUM(PushCardType, DayLogin, MonthCard, SeasonCard, WeekCard, Recharge)

// One step of the newbie guide.
struct GuideStep {
  int Id = 0;             // unread
  int NextId = 0;         // unread
  int Type = 0;           // 0 dialog, 1 click, 2 click with a tip
  std::string FocusView;  // the screen to wait for
  std::string Dialog;
  std::string ClickTarget;  // object path below the safe area
  float HandRotation = 0;   // degrees

  MORVATH_FIELDS(Id, NextId, Type, FocusView, Dialog, ClickTarget, HandRotation)
  MORVATH_KINDS({kind::Free, "Id NextId Type HandRotation"})
};

// Steps that are shown once, when a named condition first holds.
struct GuideGroup {
  int Id = 0;
  std::string Condition;
  std::vector<GuideStep> StepList;

  MORVATH_FIELDS(Id, Condition, StepList)
};

// Hub content that opens at a vital-spirit level.
struct ContentUnlockCfg {
  int Id = 0;
  std::string Name;  // unread
  int RequiredLevel = 0;
  std::string HintText;

  MORVATH_FIELDS(Id, Name, RequiredLevel, HintText)
  MORVATH_KINDS({kind::Free, "RequiredLevel"})
};

// A set of holdings that gives bonuses while all are held.
struct FettersCfg {
  int ID = 0;
  std::string Name;
  std::string DescFetter;
  std::string DescEffect;
  std::vector<int> Fetters;  // the members' item ids
  std::vector<Role::AddAttr> FetterEffect;
  std::vector<Role::AddAttr> ToFabaoAttr;  // bonuses to the general souls

  MORVATH_FIELDS(ID, Name, DescFetter, DescEffect, Fetters, FetterEffect, ToFabaoAttr)
  MORVATH_KINDS({kind::Free, "Fetters"})
};

// Stone advertisements that a life gains at an age.
struct GoldByAdCfg {
  int ID = 0;
  int Life = 0;  // the age
  int Type = 0;  // mode of the run
  int ADNum = 0;

  MORVATH_FIELDS(ID, Life, Type, ADNum)
  MORVATH_KINDS({kind::Free, "Life Type"}, {kind::Amount, "ADNum"})
};

// One difficulty of the main story.
struct LockCfg {
  int ID = 0;
  int DiffSet = 0;  // from 0
  std::string Desc;
  bool IsLock = false;     // locked whatever the player has done
  int NeedPassPlotID = 0;  // opens it, 0 if it is open from the start
  std::string LockDesc;
  int PassPlotID = 0;  // marks it as passed
  std::string Icon;    // sprite in "CommonAtlas"

  MORVATH_FIELDS(ID, DiffSet, Desc, IsLock, NeedPassPlotID, LockDesc, PassPlotID, Icon)
  MORVATH_KINDS({kind::Free, "DiffSet NeedPassPlotID PassPlotID"})
};

// One level of the vital spirit.
struct PlayerLevelCfg {
  int PlayerLevel = 0;
  int RequiredExp = 0;  // from the level below
  int ExpInTotal = 0;

  MORVATH_FIELDS(PlayerLevel, RequiredExp, ExpInTotal)
  MORVATH_KINDS({kind::Amount, "RequiredExp ExpInTotal"})
};

// One reward of a pushed card.
struct PushCardData {
  int RewardIndex = 0;
  std::vector<int> RewardCountList;

  MORVATH_FIELDS(RewardIndex, RewardCountList)
  MORVATH_KINDS({kind::Free, "RewardIndex"}, {kind::Amount, "RewardCountList"})
};

// A card that is forwarded to the server as it stands.
struct PushCardCfg {
  int Id = 0;
  PushCardType Type{};
  int CardId = 0;
  std::vector<PushCardData> PushCardDataList;
  std::int64_t StartTime = 0;
  std::int64_t EndTime = 0;

  MORVATH_FIELDS(Id, Type, CardId, PushCardDataList, StartTime, EndTime)
  MORVATH_KINDS({kind::Free, "CardId StartTime EndTime"})
};

// One level of a general soul.
struct SoulUpLevelCfg {
  int Level = 0;
  int NeedSoul = 0;      // pieces to the next level
  int TotalRequire = 0;  // pieces spent to get here

  MORVATH_FIELDS(Level, NeedSoul, TotalRequire)
  MORVATH_KINDS({kind::Amount, "NeedSoul TotalRequire"})
};

// One step of the level pass.
struct UpgradeRewardContentCfg {
  int Level = 0;
  item::Simple BasicReward;
  std::vector<item::Simple> ExtraReward;  // needs the bought pass

  MORVATH_FIELDS(Level, BasicReward, ExtraReward)
};

}  // namespace cfg
