// The feel of scrolling along one axis: following a finger, coasting, and springing back from past an end.
#pragma once

#include "engine/core/fields.h"

namespace Engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
MORVATH_ENUM(MovementType, Unrestricted, Elastic, Clamped)

// Offsets run from 0, with the start of the content in view, to `range`, with its end in view.
struct ScrollMotion {
  MovementType type = MovementType::Elastic;
  float range = 0;
  float viewSize = 0;

  // How far past an end `offset` lies; negative before the start.
  float Overshoot(float offset) const;

  // The offset after the finger has moved by `delta`. Past an end the content lags ever further behind.
  float Drag(float offset, float delta) const;

  // The offset after `seconds` with no finger down. Slows `velocity`, and sets it to 0 once at rest.
  float Coast(float offset, float& velocity, float seconds) const;
};

}  // namespace Engine
