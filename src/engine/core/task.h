// Awaitable work on the frame loop.
//
// A Task starts at once and runs to its first wait inside the call. It may be dropped; its error is then logged. A
// coroutine that is a member of an Owner (a view, a cell, any component) ends with that owner and never resumes, so
// work that must finish goes in a system or a free function. Coroutines take their arguments by value, and a coroutine
// lambda captures nothing.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace Engine {
namespace Detail {

class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Pending, Succeeded, Failed, Cancelled };

  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  ~TaskState();

  Status GetStatus() const { return status_; }
  bool IsPending() const { return status_ == Status::Pending; }
  bool IsOrphan() const { return stopRequested_ || owner.HasEnded() || host.HasEnded(); }

  // Every awaiter calls this on suspending, and later calls Resume on the answer.
  std::shared_ptr<TaskState> Park(std::coroutine_handle<> frame);
  void Resume();
  void Cancel();

  void SetError(std::exception_ptr error) { error_ = std::move(error); }
  void Finish();
  void AddWaiter(std::shared_ptr<TaskState> waiter) { waiters_.push_back(std::move(waiter)); }
  void ThrowUnlessSucceeded();

  static void EndOrphans();
  static void EndAll();

  LifeWatch owner;
  LifeWatch host;
  Lifetime running;

 private:
  void Settle(Status status);

  std::coroutine_handle<> parkedFrame_;
  std::vector<std::shared_ptr<TaskState>> waiters_;
  std::exception_ptr error_;
  Status status_ = Status::Pending;
  bool errorSeen_ = false;
  bool stopRequested_ = false;
  bool listed_ = false;
};

template <class T>
struct ValueState : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct PromiseBase {
  PromiseBase() = default;
  template <class First, class... Rest>
  explicit PromiseBase([[maybe_unused]] First& first, Rest&...) {
    if constexpr (requires { first.WatchTasks(); }) state->owner = first.WatchTasks();
  }

  // The frame goes first, so that its locals are gone by the time a waiter runs.
  struct FinalAwaiter : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
      const auto finished = frame.promise().state;
      frame.destroy();
      finished->Finish();
    }
  };

  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->SetError(std::current_exception()); }

  std::shared_ptr<ValueState<T>> state = std::make_shared<ValueState<T>>();
};

template <class T>
struct Promise : PromiseBase<T> {
  using PromiseBase<T>::PromiseBase;
  void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase<void> {
  using PromiseBase<void>::PromiseBase;
  void return_void() {}
};

}  // namespace Detail

template <class T = void>
class Task {
 public:
  struct promise_type : Detail::Promise<T> {
    using Detail::Promise<T>::Promise;
    Task get_return_object() { return Task(this->state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
  };

  // No task at all: it counts as done.
  Task() = default;
  explicit Task(std::shared_ptr<Detail::ValueState<T>> state) : state_(std::move(state)) {}

  bool IsDone() const { return !state_ || !state_->IsPending(); }
  bool HasSucceeded() const { return state_ && state_->GetStatus() == Detail::TaskState::Status::Succeeded; }

  // The value of a finished task. Throws its error, or TaskCancelled. A value that cannot be copied is taken once.
  T Result() const {
    if (state_) state_->ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) {
      if (!state_) throw TaskCancelled{};
      if constexpr (std::copy_constructible<T>) {
        return *state_->value;
      } else {
        return std::move(*state_->value);
      }
    }
  }

  // Ends the task at its current wait, or at its next one when it is running.
  void Cancel() const {
    if (state_) state_->Cancel();
  }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    state_->AddWaiter(frame.promise().state->Park(frame));
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<Detail::ValueState<T>> state_;
};

// A task finished by hand, such as by a button. Copies share it; the first outcome holds, and waiters run inside it.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (!state_->IsPending()) return;
    state_->value.emplace(std::forward<Value>(value)...);
    state_->Finish();
  }

  void SetError(std::exception_ptr error) const {
    if (!state_->IsPending()) return;
    state_->SetError(std::move(error));
    state_->Finish();
  }

 private:
  std::shared_ptr<Detail::ValueState<T>> state_ = std::make_shared<Detail::ValueState<T>>();
};

}  // namespace Engine
