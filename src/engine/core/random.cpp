#include "engine/core/random.h"

#include "engine/core/global.h"

namespace Engine {

// SplitMix64.
uint64_t RandomGenerator::Next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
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

RandomGenerator& Random::Shared() {
  return Global<RandomGenerator>();
}

void Random::Seed(uint64_t seed) {
  Shared() = RandomGenerator(seed);
}

}  // namespace Engine
