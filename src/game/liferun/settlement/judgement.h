// How a finished life is graded: a word for each main attribute, and a title for the whole.
#pragma once

#include <optional>
#include <string>

#include "config/core/quality.h"
#include "game/state/attributes/attr_ctrl.h"

namespace Game {

struct Verdict {
  std::string name;
  cfg::TypeQuality quality = cfg::TypeQuality::B;

  // The name in the colour of its quality.
  std::string Colored() const;
};

struct AttrGrade {
  Verdict word;
  float ratio = 0;  // of the radar's axis
};

// Nothing for an attribute that has no grades.
std::optional<AttrGrade> JudgeAttr(AttrType type);
Verdict JudgeTitle();

}  // namespace Game
