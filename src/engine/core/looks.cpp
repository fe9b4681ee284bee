/*
 * Keeps one generator for each run in a Global; SeedLooks replaces it whole, so draws restart from
 * the new seed.
 */
#include "engine/core/looks.h"

#include "engine/core/global.h"

namespace Engine {
namespace {

struct LooksStream {
  RandomGenerator generator;
};

}  // namespace

RandomGenerator& DrawsLooks::Looks() {
  return Global<LooksStream>().generator;
}

void Application::SeedLooks(uint64_t seed) {
  Global<LooksStream>().generator = RandomGenerator(seed);
}

}  // namespace Engine
