// Rounding and 32-bit arithmetic that are defined for every input: what does not fit sticks at the nearest limit.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace Engine {

// Converts to an integer type, dropping any fraction. NaN gives 0.
template <std::integral To = int, class From>
constexpr To Saturate(From value) {
  constexpr To kMin = std::numeric_limits<To>::min();
  constexpr To kMax = std::numeric_limits<To>::max();
  if constexpr (std::floating_point<From>) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<From>(kMin)) return kMin;
    if (value >= static_cast<From>(kMax)) return kMax;
  } else {
    if (std::cmp_less(value, kMin)) return kMin;
    if (std::cmp_greater(value, kMax)) return kMax;
  }
  return static_cast<To>(value);
}

constexpr int SaturatingAdd(int a, int b) {
  return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingSub(int a, int b) {
  return Saturate(std::int64_t{a} - b);
}
constexpr int SaturatingMul(int a, int b) {
  return Saturate(std::int64_t{a} * b);
}

// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
template <std::floating_point T>
T RoundHalfToEven(T value) {
  return std::nearbyint(value);
}

// The same at a number of decimals.
inline double RoundHalfToEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return RoundHalfToEven(value * scale) / scale;
}

inline int RoundToInt(double value) {
  return Saturate(RoundHalfToEven(value));
}
inline int FloorToInt(double value) {
  return Saturate(std::floor(value));
}
inline int CeilToInt(double value) {
  return Saturate(std::ceil(value));
}
constexpr int TruncateToInt(double value) {
  return Saturate(value);
}

}  // namespace Engine
