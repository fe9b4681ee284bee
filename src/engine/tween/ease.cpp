#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine::EaseProvider {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticSweep = 13 * kPi / 2;

bool IsNear(float a, float b) {
  constexpr float kRelative = 1e-6f;
  constexpr float kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(a - b) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

}  // namespace

EaseFunc Get(Ease type) {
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
  return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
}

float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  return InCubic(t - 1) + 1;
}
float InOutCubic(float t) {
  return t < 0.5f ? 4 * InCubic(t) : 0.5f * InCubic(2 * t - 2) + 1;
}

float InQuart(float t) {
  return t * t * t * t;
}
float OutQuart(float t) {
  return InCubic(t - 1) * (1 - t) + 1;
}
float InOutQuart(float t) {
  return t < 0.5f ? 8 * InQuart(t) : -8 * InQuart(t - 1) + 1;
}

float InQuint(float t) {
  return t * t * t * t * t;
}
float OutQuint(float t) {
  return InQuint(t - 1) + 1;
}
float InOutQuint(float t) {
  return t < 0.5f ? 16 * InQuint(t) : 0.5f * InQuint(2 * t - 2) + 1;
}

float InSine(float t) {
  return std::sin((t - 1) * kPi / 2) + 1;
}
float OutSine(float t) {
  return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
  return 0.5f * (1 - std::cos(t * kPi));
}

float InCirc(float t) {
  return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t) {
  return std::sqrt((2 - t) * t);
}
float InOutCirc(float t) {
  return t < 0.5f ? 0.5f * InCirc(2 * t) : 0.5f * (std::sqrt(-(2 * t - 3) * (2 * t - 1)) + 1);
}

float InExpo(float t) {
  return IsNear(t, 0) ? t : std::exp2(10 * (t - 1));
}
float OutExpo(float t) {
  return IsNear(t, 1) ? t : 1 - std::exp2(-10 * t);
}
float InOutExpo(float t) {
  if (IsNear(t, 0) || IsNear(t, 1)) return t;
  return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(-20 * t + 10);
}

float InElastic(float t) {
  return std::sin(kElasticSweep * t) * std::exp2(10 * (t - 1));
}
float OutElastic(float t) {
  return std::sin(-kElasticSweep * (t + 1)) * std::exp2(-10 * t) + 1;
}
float InOutElastic(float t) {
  if (t < 0.5f) return 0.5f * InElastic(2 * t);
  return 0.5f * (std::sin(-kElasticSweep * 2 * t) * std::exp2(-10 * (2 * t - 1)) + 2);
}

float InBack(float t) {
  return t * t * t - t * std::sin(t * kPi);
}
float OutBack(float t) {
  return 1 - InBack(1 - t);
}
float InOutBack(float t) {
  return t < 0.5f ? 0.5f * InBack(2 * t) : 0.5f * (1 - InBack(2 - 2 * t)) + 0.5f;
}

float OutBounce(float t) {
  // Four parabolas, which meet where the ball touches the ground.
  if (t < 4 / 11.f) return 121 * t * t / 16;
  if (t < 8 / 11.f) return 363 / 40.f * t * t - 99 / 10.f * t + 17 / 5.f;
  if (t < 9 / 10.f) return 4356 / 361.f * t * t - 35442 / 1805.f * t + 16061 / 1805.f;
  return 54 / 5.f * t * t - 513 / 25.f * t + 268 / 25.f;
}
float InBounce(float t) {
  return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
  return t < 0.5f ? 0.5f * InBounce(2 * t) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
}

}  // namespace Engine::EaseProvider
