// Cultivation periods, and the effects that show a hit in battle.
#pragma once

#include <string>
#include <vector>

#include "config/core/role.h"
#include "config/field_kind.h"
#include "config/vec3.h"
#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace cfg {

enum class HurtType { Wuli, Fashu, Jin, Mu, Shui, Huo, Tu, Lei, Du };
MORVATH_ENUM(HurtType, Wuli, Fashu, Jin, Mu, Shui, Huo, Tu, Lei, Du)

// Declared for the table format; no field has this type.
enum class RobberyType { None, TM, HY, RJ, GJ, TJ, XJ, MJ, DJ };

// One rank of cultivation.
struct PeriodDefine {
  int ID = 0;
  int Type = 0;                         // line of cultivation
  int Lvl = 0;                          // rank within the line
  std::string LvlName;                  // unread
  std::vector<Role::AddAttr> BreakReq;  // unread
  std::string Name;
  std::string Intro;
  std::string AnimName;                     // the character's skin
  int Life = 0;                             // oldest age survived
  int AttrAllAdd = 0;                       // unread
  std::vector<Role::AddAttr> SetAttrs;      // gained for good on entering
  std::vector<Role::AddAttr> ToFabaoAttr;   // for the general souls while it lasts
  std::vector<Role::AddAttr> HideSetAttrs;  // for the character while it lasts
  std::string IconName;                     // sprite in "PeriodAtlas"
  std::string UpGradeDesc;
  std::string UpGradeAttrDesc;
  std::string RobberyName;       // animation of the promotion
  std::vector<Vec3> RoleOffset;  // position of each of the two characters
  std::string SoundName;

  MORVATH_FIELDS(ID, Type, Lvl, LvlName, BreakReq, Name, Intro, AnimName, Life, AttrAllAdd, SetAttrs, ToFabaoAttr,
                 HideSetAttrs, IconName, UpGradeDesc, UpGradeAttrDesc, RobberyName, RoleOffset, SoundName)
  MORVATH_KINDS({kind::Free, "Type Lvl AttrAllAdd RoleOffset"}, {kind::Amount, "Life"})
};

// The effect played for one kind of damage.
struct HurtCfg {
  int ID = 0;
  HurtType Type{};
  std::string Name;     // unread
  std::string EffName;  // animation, and sound under "SFX/"
  Engine::Vec2 OffsetPos;
  int Scale = 0;
  Role::AttrType BindAttrKey{};  // the element whose damage is of this kind

  MORVATH_FIELDS(ID, Type, Name, EffName, OffsetPos, Scale, BindAttrKey)
  MORVATH_KINDS({kind::Free, "OffsetPos Scale"})
};

}  // namespace cfg
