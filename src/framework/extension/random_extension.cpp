#include "framework/extension/random_extension.h"

#include <numeric>

#include "engine/core/random.h"

namespace Tavix::RandomExtension {

std::vector<int> ShuffledArray(int length) {
  std::vector<int> numbers(length);
  std::iota(numbers.begin(), numbers.end(), 0);
  for (int i = 0; i < length / 2; ++i) std::swap(numbers[i], numbers[Random::Range(0, length)]);
  return numbers;
}

}  // namespace Tavix::RandomExtension
