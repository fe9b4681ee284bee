// The star map of skills cultivated between lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/core/item.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace cfg::welkin {

enum class WelkinStateType { StateCommonType = 1, StateBreakThroughType };
MORVATH_ENUM(WelkinStateType, StateCommonType, StateBreakThroughType)

// The subtypes of WelkinType. Each value is the type id that stands for it in the pack.
enum class WelkinKind {
  WelkinPlotType = 472462185,
  WelkinMysteryType = -1870333269,
  WelkinSoulLevelType = 289311037,
};
MORVATH_ENUM(WelkinKind, WelkinPlotType, WelkinMysteryType, WelkinSoulLevelType)

// What opens a node: a passed difficulty, a cleared floor or a vital-spirit level.
struct WelkinType {
  WelkinKind Kind = WelkinKind::WelkinPlotType;
  int Difficult = 0;
  int Level = 0;

  // Whether this subtype has the named field.
  bool Has(std::string_view field) const {
    if (field == "Difficult") return Kind == WelkinKind::WelkinPlotType || Kind == WelkinKind::WelkinMysteryType;
    if (field == "Level") return Kind == WelkinKind::WelkinSoulLevelType;
    return true;
  }

  MORVATH_FIELDS(Difficult, Level)
  MORVATH_KINDS({kind::Free, "Difficult Level"})
};

// One node.
struct WelkinCfg {
  int ID = 0;
  int BagLevel = 0;  // page of the map
  welkin::WelkinStateType WelkinStateType = welkin::WelkinStateType::StateCommonType;
  std::string BagName;
  std::string Name;
  std::vector<welkin::WelkinType> WelkinType;  // only the last counts, and none means locked
  std::string Desc;
  std::vector<item::Simple> Expend;
  std::vector<Role::AddAttr> AddAttrToRole;
  std::string AddAttrDesc;
  Engine::Vec2 PointPosition;
  std::vector<int> NextIDList;
  std::string NodeType;  // conditions and bonuses apply only to "WelkinAddAttrNode"

  MORVATH_FIELDS(ID, BagLevel, WelkinStateType, BagName, Name, WelkinType, Desc, Expend, AddAttrToRole, AddAttrDesc,
                 PointPosition, NextIDList, NodeType)
  MORVATH_KINDS({kind::Free, "BagLevel PointPosition NextIDList"})
};

}  // namespace cfg::welkin
