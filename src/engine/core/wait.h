// What tasks and routines can wait for: `co_await Delay(0.5F);`
#pragma once

#include <functional>
#include <limits>

#include "engine/core/frame_loop.h"
#include "engine/core/frame_time.h"
#include "engine/core/task.h"

namespace Engine {

// Resumes in the first run of its phase at which its frame and time have come and its condition holds.
class [[nodiscard]] Wait {
 public:
  explicit Wait(Phase phase, int frames = 0, double seconds = 0, Clock clock = Clock::Game,
                std::function<bool()> condition = {});

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    Enqueue(frame.promise().state->Park(frame));
  }
  void await_resume() const {
    if (error_) std::rethrow_exception(error_);
  }

  bool IsOver();

 private:
  void Enqueue(std::shared_ptr<Detail::TaskState> task);

  Phase phase_;
  Clock clock_;
  int64_t frame_;
  double time_;
  std::function<bool()> condition_;
  std::exception_ptr error_;
};

// For tasks. Yield resumes in this frame when its phase is still to come.
Wait Yield(Phase phase = Phase::Update);
Wait NextFrame();
Wait DelayFrames(int frames);
Wait Delay(double seconds, Clock clock = Clock::Game);
Wait WaitUntil(std::function<bool()> condition);

// For routines, which step after the update.
Wait WaitForNextFrame();
Wait WaitForSeconds(double seconds, Clock clock = Clock::Game);
Wait WaitForEndOfFrame();

// Runs `work` on a thread of its own and resumes on the main thread, with its error if it throws. The work must touch
// nothing of the engine but the log. On a stepped clock the next frame waits for it, so that runs repeat exactly.
Task<> RunOnWorker(std::function<void()> work);

template <class Work, class Result = std::invoke_result_t<Work>>
  requires(!std::is_void_v<Result>)
Task<Result> RunOnWorker(Work work) {
  const auto result = std::make_shared<std::optional<Result>>();
  co_await RunOnWorker(std::function<void()>([result, work = std::move(work)]() mutable { *result = work(); }));
  co_return std::move(**result);
}

namespace Detail {
void ResumeWaiters(Phase phase);
}  // namespace Detail

}  // namespace Engine
