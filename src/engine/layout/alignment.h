// The nine places of something small inside a larger rectangle.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace Engine {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
MORVATH_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight)

// The share of the spare room that goes to the left (x) and above (y).
constexpr Vec2 LeadingShare(Alignment alignment) {
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

}  // namespace Engine
