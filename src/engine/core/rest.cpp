#include "engine/core/rest.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine::Rest {
namespace {

// Frame times are sums of steps, so five seconds of them may fall short by a rounding.
constexpr double kTolerance = 1e-6;

struct State {
  bool isNoted = false;
  double lastActive = 0;  // on the real clock; a run begins as if just touched
  bool isResting = false;
};

}  // namespace

void NoteActivity() {
  Global<State>().isNoted = true;
}

bool IsResting() {
  const State& state = Global<State>();
  return state.isResting && !state.isNoted;
}

int FrameRate(bool hasFocus) {
  const int target = Time::TargetFrameRate();
  return IsResting() ? std::min(target, hasFocus ? kFrameRate : kUnfocusedFrameRate) : target;
}

void Detail::EndFrame() {
  State& state = Global<State>();
  if (std::exchange(state.isNoted, false)) state.lastActive = Time::Real();
  const bool isResting = Time::Real() - state.lastActive + kTolerance >= kQuietSeconds;
  if (isResting && !state.isResting) Log::Info("The game is at rest");
  state.isResting = isResting;
}

}  // namespace Engine::Rest
