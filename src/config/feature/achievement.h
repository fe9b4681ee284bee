// Achievements and the designations they grant.
#pragma once

#include <string>
#include <vector>

#include "config/core/quality.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg::achievement {

enum class AchieveConType {
  Init = 1,
  Period,
  AttrSingle,
  TriggerPlot,
  DrawBlindBox,
  InitAttrAndPeriod,
  MultiTriggerPlot,
  AttrSingleAndPlot,
  InitAttrAndPlot
};
MORVATH_ENUM(AchieveConType, Init, Period, AttrSingle, TriggerPlot, DrawBlindBox, InitAttrAndPeriod, MultiTriggerPlot,
             AttrSingleAndPlot, InitAttrAndPlot)

// The least final value of an attribute.
struct Attr {
  Role::AttrType Type{};
  int Value = 0;

  MORVATH_FIELDS(Type, Value)
  MORVATH_KINDS({kind::Free, "Value"})
};

// One achievement. The achievement system keeps its last three fields up to date.
struct AchievementCfg {
  int ID = 0;
  std::string AchievementName;
  int PlotTpye = 0;  // mode of the run
  std::string Name;  // the designation
  std::string DescAchievent;
  std::string DescConditon;
  std::string DescEffect;
  TypeQuality Quality = TypeQuality::B;
  int Group = 0;               // tab, from 1
  std::string IconRes;         // sprite in "AchievementAtlas"
  int IsHave = 0;              // 1 if it grants the designation
  std::string PrestigePoints;  // a decimal number
  achievement::AchieveConType AchieveConType = achievement::AchieveConType::Init;
  int IdPeriod = 0;
  Attr WhichAttrValue;
  std::vector<int> IdPlots;      // any one of these
  std::vector<int> MultiIdPlot;  // all of these in one life
  std::vector<int> IdPlotBlindBoxListSucc;
  std::vector<int> IdPlotBlindBoxListFail;
  int TimesNeedBlindBox = 0;
  int InitTotalAttrNum = 0;                     // most points assigned at birth
  std::vector<Role::AddAttr> AttrEffect;        // while worn
  std::vector<Role::AddAttr> CumulativeEffect;  // once reached
  std::vector<Role::AddAttr> CHToFaboAttr;      // for the general souls while worn
  std::vector<Role::AddAttr> CJToFabaoAttr;     // for the general souls once reached
  mutable bool IsUnlock = false;
  mutable int BlindBoxSuccTimes = 0;
  mutable int BlindBoxFailTimes = 0;

  MORVATH_FIELDS(ID, AchievementName, PlotTpye, Name, DescAchievent, DescConditon, DescEffect, Quality, Group, IconRes,
                 IsHave, PrestigePoints, AchieveConType, IdPeriod, WhichAttrValue, IdPlots, MultiIdPlot,
                 IdPlotBlindBoxListSucc, IdPlotBlindBoxListFail, TimesNeedBlindBox, InitTotalAttrNum, AttrEffect,
                 CumulativeEffect, CHToFaboAttr, CJToFabaoAttr, IsUnlock, BlindBoxSuccTimes, BlindBoxFailTimes)
  MORVATH_KINDS({kind::Free,
                 "PlotTpye Group IsHave IdPeriod IdPlots MultiIdPlot IdPlotBlindBoxListSucc IdPlotBlindBoxListFail "
                 "InitTotalAttrNum BlindBoxSuccTimes BlindBoxFailTimes"},
                {kind::Amount, "PrestigePoints TimesNeedBlindBox"})
};

}  // namespace cfg::achievement
