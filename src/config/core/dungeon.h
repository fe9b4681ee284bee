// Dungeons, and how a finished life is paid and judged.
#pragma once

#include <string>
#include <vector>

#include "config/core/quality.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace cfg {

// Technique, formation, talisman and tribulation dungeons.
enum class FubenType { NU, GF, ZF, FL, DJ };
MORVATH_ENUM(FubenType, NU, GF, ZF, FL, DJ)

// One dungeon.
struct FubenDefine {
  int ID = 0;
  std::string Name;  // unread
  FubenType Type{};
  int Request = 0;  // a dungeon to pass first, or 0
  std::vector<Role::AddAttr> ReqAttrs;
  int ReqAge = 0;
  int Promotion = 0;  // a period to reach first, or 0
  int BeginPlotID = 0;
  int Difficulty = 0;  // floor or chapter-mode difficulty
  int PlotBigId = 0;
  int PlotBigDiff = 0;

  MORVATH_FIELDS(ID, Name, Type, Request, ReqAttrs, ReqAge, Promotion, BeginPlotID, Difficulty, PlotBigId, PlotBigDiff)
  MORVATH_KINDS({kind::Free, "Request ReqAge Promotion BeginPlotID Difficulty PlotBigId PlotBigDiff"})
};

// How many home-bag items of one kind are drawn; both ends are included.
struct RewardRange {
  int Type = 0;
  int Min = 0;
  int Max = 0;

  MORVATH_FIELDS(Type, Min, Max)
  MORVATH_KINDS({kind::Free, "Type"}, {kind::Amount, "Min Max"})
};

// The goods of a life that reached MinYear.
struct FinishRewardDefine {
  int ID = 0;
  int MinYear = 0;
  int Diffculty = 0;
  std::vector<RewardRange> NumRange;
  std::vector<RewardWeight> RewardWeights;
  int PlotBigId = 0;

  MORVATH_FIELDS(ID, MinYear, Diffculty, NumRange, RewardWeights, PlotBigId)
  MORVATH_KINDS({kind::Free, "Diffculty PlotBigId"}, {kind::Amount, "MinYear"})
};

// The lowest value of each grade of one attribute.
struct JudeAttrCfg {
  int ID = 0;
  Role::AttrType AttrType{};
  int TypeA = 0;
  int TypeS = 0;
  int TypeSS = 0;
  int Max = 0;  // fills the radar chart

  MORVATH_FIELDS(ID, AttrType, TypeA, TypeS, TypeSS, Max)
  MORVATH_KINDS({kind::Free, "TypeA TypeS TypeSS Max"})
};

// A title that a life can earn.
struct JudeTitleCfg {
  int ID = 0;
  std::string Name;
  TypeQuality Quality = TypeQuality::B;
  std::vector<Role::AddAttr> ReqAttr;
  Engine::Vec2 ReqAge;  // from x to y, both included
  int Priority = 0;     // higher is tested first

  MORVATH_FIELDS(ID, Name, Quality, ReqAttr, ReqAge, Priority)
  MORVATH_KINDS({kind::Free, "ReqAge Priority"})
};

}  // namespace cfg
