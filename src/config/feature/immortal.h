// The immortal companions of a life.
#pragma once

#include <string>
#include <vector>

#include "config/field_kind.h"
#include "config/vec3.h"
#include "engine/core/fields.h"

namespace cfg::Immortal {

// One stage of one immortal.
struct ImmortalCfg {
  int ID = 0;  // 1 to 9 for the first immortal, 10 to 18 for the second
  std::string Name;
  int ImmortalType = 0;
  int Years = 0;       // age at which it comes in the main story
  int Storey = 0;      // age at which it comes in the mystery mode
  int DovOrozOvo = 0;  // unread
  std::string Stage;
  std::string Desc;         // unread
  std::vector<int> AddTal;  // talents on offer
  std::string ImmortalFigureResource;
  std::string ImmortalAnimation;
  Vec3 LocalPos;
  Vec3 LocalScale;

  MORVATH_FIELDS(ID, Name, ImmortalType, Years, Storey, DovOrozOvo, Stage, Desc, AddTal, ImmortalFigureResource,
                 ImmortalAnimation, LocalPos, LocalScale)
  MORVATH_KINDS({kind::Free, "ImmortalType Years Storey DovOrozOvo Stage AddTal LocalPos LocalScale"})
};

}  // namespace cfg::Immortal
