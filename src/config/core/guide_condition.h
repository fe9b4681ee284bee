// The checks that a guide group's Condition may name. The game decides each of them, and the table compiler refuses a
// group that names any other.
#pragma once

#include "engine/core/fields.h"

namespace cfg {

enum class GuideConditionName {
  FirstVisit,
  FirstDifficulty,
  FirstPath,
  FirstAttributes,
  FirstYear,
  FirstSettlement,
  FirstElixir,
  FirstPoint,
};
MORVATH_ENUM(GuideConditionName, FirstVisit, FirstDifficulty, FirstPath, FirstAttributes, FirstYear, FirstSettlement,
             FirstElixir, FirstPoint)

}  // namespace cfg
