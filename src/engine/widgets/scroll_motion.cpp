#include "engine/widgets/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kFriction = 2;     // Per second: a fling travels half as far as its speed.
constexpr float kSpringRate = 18;  // Per second.
constexpr float kRestSpeed = 10;   // Canvas units a second.
constexpr float kRestDistance = 0.5F;
constexpr float kLongestStretch = 0.4F;  // Of the view's size.

}  // namespace

float ScrollMotion::Overshoot(float offset) const {
  return type == MovementType::Unrestricted ? 0 : offset - std::clamp(offset, 0.0F, range);
}

float ScrollMotion::Drag(float offset, float delta) const {
  const float limit = viewSize * kLongestStretch;
  if (type != MovementType::Elastic || limit <= 0) return offset + delta - Overshoot(offset + delta);

  // Undo the stretch to find where the finger is, move it, and stretch again.
  const float shown = Overshoot(offset);
  const float slack = std::max(limit - std::abs(shown), 1.0F);
  const float finger = offset - shown + shown * limit / slack + delta;
  const float pulled = Overshoot(finger);
  return finger - pulled + pulled * limit / (limit + std::abs(pulled));
}

float ScrollMotion::Coast(float offset, float& velocity, float seconds) const {
  const float overshoot = Overshoot(offset);
  if (overshoot != 0 && type == MovementType::Elastic) {
    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const float decay = std::exp(-kSpringRate * seconds);
    const float push = velocity + kSpringRate * overshoot;
    float left = (overshoot + push * seconds) * decay;
    velocity = (velocity - kSpringRate * push * seconds) * decay;
    if (std::abs(left) < kRestDistance && std::abs(velocity) < kRestSpeed) left = velocity = 0;
    return std::clamp(offset, 0.0F, range) + left;
  }

  const float decay = std::exp(-kFriction * seconds);
  offset += velocity * (1 - decay) / kFriction;
  velocity *= decay;
  const bool hitEnd = type == MovementType::Clamped && Overshoot(offset) != 0;
  if (hitEnd || std::abs(velocity) < kRestSpeed) velocity = 0;
  return hitEnd ? std::clamp(offset, 0.0F, range) : offset;
}

}  // namespace Engine
