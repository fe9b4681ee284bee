// Points and turns in three dimensions: x is right, y up and z forward. Angles are degrees.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/geometry.h"
#include "framework/namespace.h"

namespace Tavix {

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  MORVATH_FIELDS(x, y, z)

  bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }

  constexpr Vec3 Cross(Vec3 other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
  }
  float Length() const { return std::hypot(x, y, z); }
};

struct Quaternion {
  // Turns about z, then x, then y.
  static Quaternion Euler(Vec3 degrees);
  // Points z along `forward`, upright.
  static Quaternion LookRotation(Vec3 forward);

  // `inner` is applied first.
  Quaternion operator*(const Quaternion& inner) const;
  Vec3 operator*(Vec3 vector) const;

  Vec3 axis;  // times the sine of half the angle
  float w = 1;
  MORVATH_FIELDS(axis, w)
};

}  // namespace Tavix
