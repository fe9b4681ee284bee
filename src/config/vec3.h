// Three floats, as the tables store places, scales and coefficients.
#pragma once

#include "engine/core/geometry.h"

namespace cfg {

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  // The game is drawn in a plane.
  Engine::Vec2 XY() const { return {x, y}; }
};

}  // namespace cfg
