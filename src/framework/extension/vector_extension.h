// Vectors with one component replaced, and two small operations in the plane.
#pragma once

#include "engine/core/geometry.h"
#include "framework/namespace.h"

namespace Tavix::VectorExtension {

// For any vector that has the component.
template <class Vector>
constexpr Vector SetX(Vector self, decltype(Vector::x) x) {
  self.x = x;
  return self;
}

template <class Vector>
constexpr Vector SetY(Vector self, decltype(Vector::y) y) {
  self.y = y;
  return self;
}

template <class Vector>
constexpr Vector SetZ(Vector self, decltype(Vector::z) z) {
  self.z = z;
  return self;
}

constexpr bool IsWithin01(Vec2 self) {
  return self.x >= 0 && self.x <= 1 && self.y >= 0 && self.y <= 1;
}

inline Vec2 Rotate(Vec2 self, float degreesCounterClockwise) {
  return Affine::From({}, degreesCounterClockwise, {1, 1}).Vector(self);
}

}  // namespace Tavix::VectorExtension
