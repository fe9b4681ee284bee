// One frame, as a fixed order of phases. The window and the test harness both drive the game through Step.
#pragma once

#include <memory>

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

// While one lives, the window begins each frame as soon as the last has ended instead of keeping its frame rate: for
// work that waits only for frames to turn, such as a screen's pictures and template that each load in the next frame.
// Never hold one while the game waits for time or for the player, or the window draws as fast as it can meanwhile.
class Hurry {
 public:
  Hurry();
  ~Hurry();
  Hurry(const Hurry&) = delete;
  Hurry& operator=(const Hurry&) = delete;

 private:
  std::shared_ptr<int> count_;
};

bool IsHurried();

}  // namespace FrameLoop
}  // namespace Engine
