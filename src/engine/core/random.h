// Random numbers that repeat from a seed, the same on every platform. There is no shared source: each draw is made
// from a generator that the caller names, so that what decides a rule can be kept apart from what only moves a picture.
#pragma once

#include <cstdint>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// Scatters the bits of a number evenly over all 64 (the finaliser of SplitMix64): what the generator below returns of
// each state, and how seeds are made from other numbers.
inline uint64_t MixBits(uint64_t value) {
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
  return value ^ (value >> 31);
}

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // How many numbers have been drawn, every draw of the kinds below being made of them.
  uint64_t Draws() const { return draws_; }

  // In [min, max); min when max is not above it.
  int Range(int min, int max);
  float Range(float min, float max);

  // In [0, 1).
  double Value();

  // A position in a list of `count` entries; 0 when it is empty.
  size_t Index(size_t count) { return static_cast<size_t>(Range(0, static_cast<int>(count))); }

  template <std::ranges::random_access_range List>
  decltype(auto) Pick(const List& list) {
    if (std::ranges::empty(list)) throw std::out_of_range("a random entry of an empty list was asked for");
    return std::ranges::begin(list)[Index(std::ranges::size(list))];
  }

  // How many of `trials` draws, each true with `chance`, come out true. Its cost grows with the logarithm of
  // `trials`, not with `trials`.
  int64_t Binomial(int64_t trials, double chance);

  // `trials` draws shared out among entries by their weights, none of them negative: the count each entry got. What
  // drawing one by one would give, at the cost of a few binomials for each entry.
  std::vector<int64_t> Split(int64_t trials, std::span<const int64_t> weights);

 private:
  double Normal();
  // Gamma distributed, of shape at least 1 and scale 1.
  double Gamma(double shape);

  uint64_t state_;
  uint64_t draws_ = 0;
};

}  // namespace Engine
