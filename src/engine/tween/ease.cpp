/*
 * Turns a tween's plain progress, from 0 to 1, into eased progress. Get picks a curve by its
 * enumerator, and Timeline::Apply looks it up anew at each step, so a changed ease takes hold at
 * once. The curves keep no state and run from 0 to 1, up to rounding, though some leave that range
 * on the way. The end needs no exactness here, since Apply passes 1 by itself once the time is up.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine::EaseProvider {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Three and a quarter turns, so that the sine stands at its crest when InElastic reaches t = 1.
constexpr float kElasticSweep = 13 * kPi / 2;

// Against 0 the relative part is always less than the difference itself, so only zero and the
// tiniest denormals count as near it.
bool IsNear(float a, float b) {
  constexpr float kRelative = 1e-6F;
  constexpr float kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(a - b) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

}  // namespace

EaseFunc Get(Ease type) {
  // Indexed by the enumerator's number, so the order here must follow the values of Ease. A number
  // past the table gets Linear.
  static constexpr std::array kCurves{
      Linear,     InBack,       InBounce,  InCirc,    InCubic,    InElastic,  InExpo,      InQuad,
      InQuart,    InQuint,      InSine,    OutBack,   OutBounce,  OutCirc,    OutCubic,    OutElastic,
      OutExpo,    OutQuad,      OutQuart,  OutQuint,  OutSine,    InOutBack,  InOutBounce, InOutCirc,
      InOutCubic, InOutElastic, InOutExpo, InOutQuad, InOutQuart, InOutQuint, InOutSine};
  const auto index = static_cast<size_t>(type);
  return index < kCurves.size() ? kCurves[index] : Linear;
}

float Linear(float t) {
  return t;
}

float InQuad(float t) {
  return t * t;
}
float OutQuad(float t) {
  return -(t - 2) * t;
}
float InOutQuad(float t) {
  return t < 0.5F ? 2 * t * t : -2 * t * t + 4 * t - 1;
}

float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  return InCubic(t - 1) + 1;
}
float InOutCubic(float t) {
  return t < 0.5F ? 4 * InCubic(t) : 0.5F * InCubic(2 * t - 2) + 1;
}

float InQuart(float t) {
  return t * t * t * t;
}
float OutQuart(float t) {
  return InCubic(t - 1) * (1 - t) + 1;
}
float InOutQuart(float t) {
  return t < 0.5F ? 8 * InQuart(t) : -8 * InQuart(t - 1) + 1;
}

float InQuint(float t) {
  return t * t * t * t * t;
}
float OutQuint(float t) {
  return InQuint(t - 1) + 1;
}
float InOutQuint(float t) {
  return t < 0.5F ? 16 * InQuint(t) : 0.5F * InQuint(2 * t - 2) + 1;
}

float InSine(float t) {
  return std::sin((t - 1) * kPi / 2) + 1;
}
float OutSine(float t) {
  return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
  return 0.5F * (1 - std::cos(t * kPi));
}

// Needs t of at most 1: beyond it the root is taken of a negative number and gives NaN.
float InCirc(float t) {
  return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t) {
  return std::sqrt((2 - t) * t);
}
float InOutCirc(float t) {
  return t < 0.5F ? 0.5F * InCirc(2 * t) : 0.5F * (std::sqrt(-(2 * t - 3) * (2 * t - 1)) + 1);
}

// The power alone would give 2^-10, about 0.001, at t = 0, so a tween would not start from its
// start value.
float InExpo(float t) {
  return IsNear(t, 0) ? t : std::exp2(10 * (t - 1));
}
float OutExpo(float t) {
  return IsNear(t, 1) ? t : 1 - std::exp2(-10 * t);
}
float InOutExpo(float t) {
  if (IsNear(t, 0) || IsNear(t, 1)) return t;
  return t < 0.5F ? 0.5F * std::exp2(20 * t - 10) : 1 - 0.5F * std::exp2(-20 * t + 10);
}

float InElastic(float t) {
  return std::sin(kElasticSweep * t) * std::exp2(10 * (t - 1));
}
float OutElastic(float t) {
  return std::sin(-kElasticSweep * (t + 1)) * std::exp2(-10 * t) + 1;
}
float InOutElastic(float t) {
  if (t < 0.5F) return 0.5F * InElastic(2 * t);
  return 0.5F * (std::sin(-kElasticSweep * 2 * t) * std::exp2(-10 * (2 * t - 1)) + 2);
}

// Dips below 0 before it rises: t = 0.5 gives 0.125 - 0.5 = -0.375. OutBack mirrors this and
// overshoots to 1.375.
float InBack(float t) {
  return t * t * t - t * std::sin(t * kPi);
}
float OutBack(float t) {
  return 1 - InBack(1 - t);
}
float InOutBack(float t) {
  return t < 0.5F ? 0.5F * InBack(2 * t) : 0.5F * (1 - InBack(2 - 2 * t)) + 0.5F;
}

float OutBounce(float t) {
  // Four parabolas, which meet where the ball touches the ground.
  if (t < 4 / 11.0F) return 121 * t * t / 16;
  // Leaves 1, sinks to 0.7 at t = 6/11 and is back at 1 by t = 8/11. The two arcs after it are
  // shallower.
  if (t < 8 / 11.0F) return 363 / 40.0F * t * t - 99 / 10.0F * t + 17 / 5.0F;
  if (t < 9 / 10.0F) return 4356 / 361.0F * t * t - 35442 / 1805.0F * t + 16061 / 1805.0F;
  return 54 / 5.0F * t * t - 513 / 25.0F * t + 268 / 25.0F;
}
float InBounce(float t) {
  return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
  return t < 0.5F ? 0.5F * InBounce(2 * t) : 0.5F * OutBounce(2 * t - 1) + 0.5F;
}

}  // namespace Engine::EaseProvider
