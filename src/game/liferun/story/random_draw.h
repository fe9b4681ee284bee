// Drawing without putting back.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "game/namespace.h"

namespace Game {

// Takes a random entry out of a pool that is not empty.
template <class T>
T TakeRandom(std::vector<T>& pool, RandomGenerator& rng) {
  const auto position = pool.begin() + static_cast<std::ptrdiff_t>(rng.Index(pool.size()));
  T taken = std::move(*position);
  pool.erase(position);
  return taken;
}

}  // namespace Game
