/*
 * Holds one global stage with the watch of its span; a later stage replaces it, and an ended span
 * hides it.
 */
#include "game/liferun/run_stage.h"

#include "engine/core/global.h"

namespace Game {
namespace {

struct CurrentStage {
  RunStage* stage = nullptr;
  LifeWatch span;
};

}  // namespace

RunStage* RunStage::Current() {
  const auto& [stage, span] = Global<CurrentStage>();
  return span.HasEnded() ? nullptr : stage;
}

void RunStage::TakeStage(LifeWatch span) {
  Global<CurrentStage>() = {this, std::move(span)};
}

}  // namespace Game
