/*
 * Counts down in a coroutine that ticks once a frame and shares the state with the Timer, so it
 * outlives a dropped Timer. A tick reports progress first and then completes if the time is up.
 * Cancel only sets a flag, which is checked again after each wait and callback.
 */
#include "engine/core/timer.h"

#include <algorithm>

#include "engine/core/wait.h"

namespace Engine {

struct Timer::State {
  double duration;
  Action<> onComplete;
  TimerOptions options;
  // Reads `options`, so it must stay declared after it.
  double start = Time::Now(options.clock);
  bool over = false;

  bool IsRunning() const { return !over && !options.owner.HasEnded(); }
  double Elapsed() const { return std::min(Time::Now(options.clock) - start, duration); }

  void Tick() {
    constexpr double kTolerance = 1e-6;
    Guard([&] { options.onUpdate(static_cast<float>(Elapsed())); });
    // The update callback may just have cancelled the timer, in which case it must not complete.
    if (!IsRunning() || Elapsed() < duration - kTolerance) return;
    // With a duration of 1 and a start of 0, a tick at 1.2 moves the start to 1; a tick at 5.5
    // moves it to 4.5, so one more round completes in the next frame.
    if (options.loop) {
      // The excess is carried over, but rounds missed in a stall are not made up.
      start = std::max(start + duration, Time::Now(options.clock) - duration);
    } else {
      over = true;
    }
    Guard(onComplete);
  }
};

Timer Timer::Start(double duration, Action<> onComplete, TimerOptions options) {
  Timer timer;
  timer.state_ = std::make_shared<State>(State{std::max(duration, 0.0), std::move(onComplete), std::move(options)});
  if (duration <= 0 && !timer.state_->options.loop) timer.state_->Tick();
  Run(timer.state_);
  return timer;
}

Task<> Timer::Run(std::shared_ptr<State> state) {
  while (state->IsRunning()) {
    co_await NextFrame();
    if (state->IsRunning()) state->Tick();
  }
  // The callbacks may hold this very timer.
  state->onComplete = nullptr;
  state->options.onUpdate = nullptr;
}

void Timer::Cancel() const {
  if (state_) state_->over = true;
}

bool Timer::IsRunning() const {
  return state_ && state_->IsRunning();
}

double Timer::Elapsed() const {
  return state_ ? state_->Elapsed() : 0;
}

double Timer::Remaining() const {
  return state_ ? state_->duration - state_->Elapsed() : 0;
}

}  // namespace Engine
