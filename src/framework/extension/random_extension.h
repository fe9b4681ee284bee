// Random orders.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "framework/namespace.h"

namespace Tavix::RandomExtension {

// The numbers 0 to length - 1, of which only the first half is swapped at random: not a fair shuffle.
std::vector<int> ShuffledArray(int length, RandomGenerator& rng);

}  // namespace Tavix::RandomExtension
