/*
 * Fills a list with ascending numbers, then swaps the positions before length / 2 with random
 * ones; lengths 0 and 1 draw nothing.
 */
#include "framework/extension/random_extension.h"

#include <numeric>

#include "engine/core/random.h"

namespace Tavix::RandomExtension {

std::vector<int> ShuffledArray(int length, RandomGenerator& rng) {
  std::vector<int> numbers(length);
  std::iota(numbers.begin(), numbers.end(), 0);
  for (int i = 0; i < length / 2; ++i) std::swap(numbers[i], numbers[rng.Range(0, length)]);
  return numbers;
}

}  // namespace Tavix::RandomExtension
