/*
 * Suspends tasks and routines until their frame, time and condition have come, then resumes them
 * phase by phase. A co_await parks the coroutine, and Enqueue adds it to the list of the wait's
 * phase. ResumeWaiters goes through that list and resumes whoever is due.
 */
#include "engine/core/wait.h"

#include <array>
#include <future>

#include "engine/core/global.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {

// Frame times are summed, so thirty sixtieths may fall a hair short of half a second.
constexpr double kTimeTolerance = 1e-6;

struct Waiter {
  std::shared_ptr<Detail::TaskState> task;
  Wait* wait;  // lives in the task's frame, so only while the task is pending
};

struct Waiters {
  std::array<std::vector<Waiter>, kPhaseCount> byPhase;
};

std::vector<Waiter>& WaitersOf(Phase phase) {
  return Global<Waiters>().byPhase[static_cast<size_t>(phase)];
}

}  // namespace

Wait::Wait(Phase phase, int frames, double seconds, Clock clock, std::function<bool()> condition)
    : phase_(phase),
      clock_(clock),
      frame_(Time::FrameCount() + frames),
      time_(Time::Now(clock) + seconds - kTimeTolerance),
      condition_(std::move(condition)) {}

void Wait::Enqueue(std::shared_ptr<Detail::TaskState> task) {
  WaitersOf(phase_).push_back({std::move(task), this});
}

// The condition is not asked before frame and time have come. If it throws, the wait counts as
// over, so that await_resume can throw the error inside the waiting coroutine.
bool Wait::IsOver() {
  if (Time::FrameCount() < frame_ || Time::Now(clock_) < time_) return false;
  try {
    return !condition_ || condition_();
  } catch (...) {
    error_ = std::current_exception();
    return true;
  }
}

Wait Yield(Phase phase) {
  return Wait(phase);
}

Wait NextFrame() {
  return DelayFrames(1);
}

Wait DelayFrames(int frames) {
  return Wait(Phase::Update, frames);
}

Wait Delay(double seconds, Clock clock) {
  return Wait(Phase::Update, 0, seconds, clock);
}

Wait WaitUntil(std::function<bool()> condition) {
  return Wait(Phase::Update, 0, 0, Clock::Game, std::move(condition));
}

Wait WaitForNextFrame() {
  return Wait(Phase::Routines, 1);
}

// The one frame makes even zero seconds last until the next frame.
Wait WaitForSeconds(double seconds, Clock clock) {
  return Wait(Phase::Routines, 1, seconds, clock);
}

Wait WaitForEndOfFrame() {
  return Wait(Phase::EndOfFrame);
}

Task<> RunOnWorker(std::function<void()> work) {
  std::future<void> done = std::async(std::launch::async, std::move(work));
  // On a stepped clock the condition holds at once, and get() below then blocks until the work is
  // done.
  co_await WaitUntil(
      [&] { return Application::IsStepped() || done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  done.get();
}

void Detail::ResumeWaiters(Phase phase) {
  std::vector<Waiter>& waiters = WaitersOf(phase);
  // Those who begin to wait during this pass are left for the next.
  const size_t count = waiters.size();
  // Goes by index, because a resumed task may wait again and make the vector move its elements.
  for (size_t i = 0; i < count; ++i) {
    const Waiter& waiter = waiters[i];
    // IsPending must come first: once the task is no longer pending, `wait` may point into a frame
    // that is gone.
    if (waiter.task->IsPending() && !waiter.task->IsOrphan() && !waiter.wait->IsOver()) continue;
    // The task is taken out before it runs, and the null left behind marks the entry for erase_if.
    std::exchange(waiters[i].task, nullptr)->Resume();
  }
  std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.task; });
}

}  // namespace Engine
