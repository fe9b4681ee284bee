// One frame, as a fixed order of phases. The window and the test harness both drive the game through Step.
#pragma once

#include "engine/core/delegate.h"

namespace Engine {

enum class Phase {
  FrameStart,
  Start,      // components get their start hook
  FixedStep,  // zero or more times a frame
  Input,      // pointer events are dispatched
  Update,     // components, timers, tweens, delays and awaited conditions
  Routines,
  LateUpdate,
  LastStep,
  Layout,
  Draw,
  EndOfFrame,
  Cleanup,  // doomed objects are destroyed
};
inline constexpr size_t kPhaseCount = static_cast<size_t>(Phase::Cleanup) + 1;

namespace FrameLoop {

// Calls `hook` in every frame for the rest of the run, before the tasks that wait for that phase. An error in one hook
// is logged and does not stop the others. A service usually adds its hook in the constructor of its Global.
void AddHook(Phase phase, Action<> hook);

void Step(double realSeconds);

}  // namespace FrameLoop
}  // namespace Engine
