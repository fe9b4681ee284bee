// Plots: the steps of a life's story.
#pragma once

#include <string>
#include <vector>

#include "config/core/role.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace cfg {

// What happens when the player steps on from a plot.
enum class TypeEvent {
  TreasureDrawCard,
  SelectByAttrSingle,
  SelectAB,
  Battle,
  FromSelfAttrHigh,
  Dead,
  Union,
  Succ,
  JumpToYear,
  Consumable,
  MiniGame,
  LeaveFuben,
  PassFuben,
  EnterMultiBattle,
  MultiBattle,
  LeaveMultiBattle,
  EnterRandomMultiBattle,
  RandomSelect
};
MORVATH_ENUM(TypeEvent, TreasureDrawCard, SelectByAttrSingle, SelectAB, Battle, FromSelfAttrHigh, Dead, Union, Succ,
             JumpToYear, Consumable, MiniGame, LeaveFuben, PassFuben, EnterMultiBattle, MultiBattle, LeaveMultiBattle,
             EnterRandomMultiBattle, RandomSelect)

// Declared for the table format; no field has this type.
enum class WeightType { DebrisWeight = 1, SoulWeight, GiftWeight, ElixirWeight };

// How a year picks among its candidates.
struct Weight {
  int W1 = 0;  // tier: only the highest present is drawn from
  int W2 = 0;  // weight within the tier

  MORVATH_FIELDS(W1, W2)
  MORVATH_KINDS({kind::Free, "W1"}, {kind::Weight, "W2"})
};

}  // namespace cfg

namespace cfg::Plot {

// An enemy's attack in one bout.
struct Hurt {
  int WuLi = 0;           // physical
  int JiMou = 0;          // spell
  Role::AttrType Type{};  // element of the special damage
  int Value = 0;          // special damage

  MORVATH_FIELDS(WuLi, JiMou, Type, Value)
  MORVATH_KINDS({kind::Amount, "WuLi JiMou Value"})
};

// One plot. Its id stands for the same plot whatever table holds it.
struct PlotDefine {
  int ID = 0;
  std::string Author;
  std::vector<int> Effects;
  int Index = 0;  // the year in which a candidate competes
  Weight WeightSet;
  std::string Years;  // the moment as shown beside the text
  mutable std::vector<std::string>
      Content;  // text and second line, which the story engine adds labels and summaries to
  int Pid = 0;  // 0 for a year candidate, else reached only by a jump
  bool IsHaveEvent = false;
  cfg::TypeEvent TypeEvent{};
  std::vector<int> ListEvent;           // where the event leads, in the same table
  std::vector<std::string> ListSelect;  // choice labels, parallel to ListEvent
  std::vector<int> RandomNum;           // [n] or [least, most] entries to draw
  std::vector<Role::AttrType> AttrCompare;
  std::vector<int> ListPlotAppear;   // one of these was shown in this life
  std::vector<int> ListPlotsAppear;  // all of these were
  std::vector<Plot::Hurt> Hurt;      // only the first is read
  Role::AttrType AttrSingleNeedType{};
  int AttrSingleNeedValue = 0;
  int Period = 0;     // unread
  int PeriodSet = 0;  // unread
  std::vector<int> Conditions;
  int Difficulty = 0;  // unread

  MORVATH_FIELDS(ID, Author, Effects, Index, WeightSet, Years, Content, Pid, IsHaveEvent, TypeEvent, ListEvent,
                 ListSelect, RandomNum, AttrCompare, ListPlotAppear, ListPlotsAppear, Hurt, AttrSingleNeedType,
                 AttrSingleNeedValue, Period, PeriodSet, Conditions, Difficulty)
  MORVATH_KINDS({kind::Free,
                 "Effects Pid ListEvent ListPlotAppear ListPlotsAppear AttrSingleNeedValue Period PeriodSet Conditions "
                 "Difficulty"},
                {kind::Amount, "Index RandomNum"})
};

}  // namespace cfg::Plot

namespace cfg {

// Part of the pack's format, though nothing reads it.
struct MapDefine {
  int ID = 0;
  std::string Name;
  std::string Icon;
  Engine::Vec2 Pos;
  std::string Desc;
  bool IsBirth = false;
  int Year = 0;
  int PlotIndex = 0;

  MORVATH_FIELDS(ID, Name, Icon, Pos, Desc, IsBirth, Year, PlotIndex)
  MORVATH_KINDS({kind::Free, "Pos Year PlotIndex"})
};

}  // namespace cfg
