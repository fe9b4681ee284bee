/*
 * Drives the shared state behind each task. A coroutine parks its frame here to wait, Resume or
 * Cancel takes the frame out again, and Settle records the outcome and wakes the waiters. Without
 * a parked frame a pending task is either running or finished by hand.
 */
#include "engine/core/task.h"

#include <stdexcept>
#include <utility>

#include "engine/core/global.h"

namespace Engine::Detail {
namespace {

// Every task that has ever waited and is not finished.
struct LiveTasks {
  std::vector<std::shared_ptr<TaskState>> states;
};

}  // namespace

TaskState::~TaskState() {
  if (error_ && !errorSeen_) Log::Exception(error_);
}

std::shared_ptr<TaskState> TaskState::Park(std::coroutine_handle<> frame) {
  parkedFrame_ = frame;
  // Listed once, at the first wait. The entry keeps the state alive even when every Task that
  // refers to it is dropped.
  if (!std::exchange(listed_, true)) Global<LiveTasks>().states.push_back(shared_from_this());
  return shared_from_this();
}

void TaskState::Resume() {
  if (!parkedFrame_) return;
  if (IsOrphan()) return Cancel();
  // The handle is cleared before resuming, because the coroutine may park again during the call.
  std::exchange(parkedFrame_, {}).resume();
}

void TaskState::Cancel() {
  if (!IsPending()) return;
  // A running coroutine cannot be destroyed here; the flag makes it an orphan, so its next Resume
  // cancels it.
  stopRequested_ = true;
  if (!parkedFrame_) return;
  // Destroying the frame also destroys the promise and its reference to this state, which Settle
  // still needs.
  const auto keep = shared_from_this();
  std::exchange(parkedFrame_, {}).destroy();
  Settle(Status::Cancelled);
}

void TaskState::Finish() {
  Settle(error_ ? Status::Failed : Status::Succeeded);
}

void TaskState::Settle(Status status) {
  status_ = status;
  running.End();
  for (const auto& waiter : std::exchange(waiters_, {})) waiter->Resume();
}

void TaskState::ThrowUnlessSucceeded() {
  if (IsPending()) throw std::logic_error("the result of a task was read before it finished");
  if (status_ == Status::Cancelled) throw TaskCancelled{};
  errorSeen_ = true;
  if (error_) std::rethrow_exception(error_);
}

void TaskState::EndOrphans() {
  auto& states = Global<LiveTasks>().states;
  // By index, because the waiters of a cancelled task may start others.
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i]->IsOrphan()) states[i]->Cancel();
  }
  const auto all = std::exchange(states, {});
  for (const auto& state : all) {
    if (state->IsPending()) states.push_back(state);
  }
}

void TaskState::EndAll() {
  while (!Global<LiveTasks>().states.empty()) {
    // All are told to stop first, so that cancelling one resumes no other.
    for (const auto& state : Global<LiveTasks>().states) state->stopRequested_ = true;
    for (const auto& state : std::exchange(Global<LiveTasks>().states, {})) state->Cancel();
  }
}

}  // namespace Engine::Detail
