/*
 * Builds turns as half-angle quaternions and combines them by multiplication.
 */
#include "framework/components/space.h"

namespace Tavix {
namespace {

// `axis` must have length 1. 90 degrees about y gives (0, 0.707, 0) with w 0.707.
Quaternion About(Vec3 axis, float degrees) {
  const float half = degrees * kRadiansPerDegree / 2;
  return {axis * std::sin(half), std::cos(half)};
}

}  // namespace

Quaternion Quaternion::Euler(Vec3 degrees) {
  return About({0, 1, 0}, degrees.y) * About({1, 0, 0}, degrees.x) * About({0, 0, 1}, degrees.z);
}

Quaternion Quaternion::LookRotation(Vec3 forward) {
  // Negated because positive pitch turns z down: (0, 1, 1) needs -45 degrees.
  const float pitch = -std::atan2(forward.y, std::hypot(forward.x, forward.z));
  return Euler({pitch / kRadiansPerDegree, std::atan2(forward.x, forward.z) / kRadiansPerDegree, 0});
}

Quaternion Quaternion::operator*(const Quaternion& inner) const {
  const float dot = axis.x * inner.axis.x + axis.y * inner.axis.y + axis.z * inner.axis.z;
  return {inner.axis * w + axis * inner.w + axis.Cross(inner.axis), w * inner.w - dot};
}

Vec3 Quaternion::operator*(Vec3 vector) const {
  // The short form of q * v * inverse(q), which holds only for a quaternion of length 1.
  const Vec3 twice = axis.Cross(vector) * 2;
  return vector + twice * w + axis.Cross(twice);
}

}  // namespace Tavix
