// The random source of what only shows: looks, lines, animations, and the taps of the players that the game plays by
// itself. It is kept nowhere and seeded anew at every start, so nothing that a rule decides may draw from it: a kill
// and a restart would draw that again differently. Only what derives from this class can name it. Scene objects,
// components and views do; the models and systems of the game's rules do not.
#pragma once

#include <cstdint>

#include "engine/core/random.h"

namespace Engine {

class DrawsLooks {
 protected:
  DrawsLooks() = default;
  ~DrawsLooks() = default;

  static RandomGenerator& Looks();
};

namespace Application {

// At every start, from the seed of the run, or else from the device. A screenshot reseeds it to look the same.
void SeedLooks(uint64_t seed);

}  // namespace Application
}  // namespace Engine
