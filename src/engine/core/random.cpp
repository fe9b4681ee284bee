#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// SplitMix64.
uint64_t RandomGenerator::Next() {
  ++draws_;
  return MixBits(state_ += 0x9E3779B97F4A7C15);
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
  return min + static_cast<float>(Value()) * (max - min);
}

double RandomGenerator::Value() {
  return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int64_t RandomGenerator::Binomial(int64_t trials, double chance) {
  // Few enough trials are cheaper drawn one by one than split.
  constexpr int64_t kOneByOne = 16;
  int64_t hits = 0;
  while (trials > 0 && chance > 0) {
    if (chance >= 1) return hits + trials;
    if (trials <= kOneByOne) {
      for (; trials > 0; --trials) hits += Value() < chance ? 1 : 0;
      return hits;
    }
    // The a-th smallest of the trials' uniform values falls where a beta variate does. The a - 1 below it are
    // uniform under it, the b - 1 above it uniform above it, so each side is a binomial of half the trials.
    const int64_t below = 1 + trials / 2;
    const int64_t above = trials + 1 - below;
    const double lower = Gamma(static_cast<double>(below));
    const double split = lower / (lower + Gamma(static_cast<double>(above)));
    if (split >= chance) {
      trials = below - 1;
      chance /= split;
    } else {
      hits += below;
      trials = above - 1;
      chance = (chance - split) / (1 - split);
    }
  }
  return hits;
}

std::vector<int64_t> RandomGenerator::Split(int64_t trials, std::span<const int64_t> weights) {
  std::vector<int64_t> counts(weights.size(), 0);
  int64_t left = 0;
  for (const int64_t weight : weights) left += std::max<int64_t>(weight, 0);
  // Each entry takes its share of what the entries before it left, as a binomial of the draws still to share.
  for (size_t i = 0; i < weights.size() && trials > 0 && left > 0; ++i) {
    if (weights[i] <= 0) continue;
    counts[i] =
        weights[i] >= left ? trials : Binomial(trials, static_cast<double>(weights[i]) / static_cast<double>(left));
    trials -= counts[i];
    left -= weights[i];
  }
  return counts;
}

// The polar method.
double RandomGenerator::Normal() {
  for (;;) {
    const double x = 2 * Value() - 1;
    const double y = 2 * Value() - 1;
    const double square = x * x + y * y;
    if (square > 0 && square < 1) return x * std::sqrt(-2 * std::log(square) / square);
  }
}

// Marsaglia and Tsang's squeeze and rejection.
double RandomGenerator::Gamma(double shape) {
  const double d = shape - 1.0 / 3;
  const double c = 1 / std::sqrt(9 * d);
  for (;;) {
    const double x = Normal();
    const double root = 1 + c * x;
    if (root <= 0) continue;
    const double v = root * root * root;
    const double u = Value();
    if (u < 1 - 0.0331 * x * x * x * x) return d * v;
    if (u > 0 && std::log(u) < 0.5 * x * x + d * (1 - v + std::log(v))) return d * v;
  }
}

}  // namespace Engine
