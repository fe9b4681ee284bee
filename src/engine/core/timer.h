// A countdown on the frame loop. A Timer is a light reference: dropping it does not stop the countdown.
#pragma once

#include <memory>

#include "engine/core/delegate.h"
#include "engine/core/frame_time.h"
#include "engine/core/task.h"

namespace Engine {

struct TimerOptions {
  Clock clock = Clock::Game;
  bool loop = false;
  Action<float> onUpdate;  // every frame, with the seconds elapsed
  LifeWatch owner;         // the timer is cancelled when this ends
};

class Timer {
 public:
  Timer() = default;

  // A timer of no duration that does not loop completes inside this call.
  static Timer Start(double duration, Action<> onComplete, TimerOptions options = {});

  // May be called from the timer's own callbacks, and on a timer that is over.
  void Cancel() const;
  bool IsRunning() const;
  double Elapsed() const;
  double Remaining() const;

 private:
  struct State;
  static Task<> Run(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
};

}  // namespace Engine
