// A coroutine that does nothing until a host starts it, and that the host can stop: see Component::StartCoroutine.
#pragma once

#include <utility>

#include "engine/core/task.h"

namespace Engine {

class [[nodiscard]] Routine {
 public:
  struct promise_type : Detail::Promise<void> {
    using Detail::Promise<void>::Promise;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs the first step at once. The routine ends with `host`, or when the task is cancelled.
  Task<> Start(LifeWatch host) && {
    const auto state = frame_.promise().state;
    state->host = std::move(host);
    state->Park(std::exchange(frame_, {}))->Resume();
    return Task<>(state);
  }

  // Awaiting a routine runs it inside the awaiting one, and stopping the outer stops both.
  auto operator co_await() && { return Nested{.routine = *this}; }

 private:
  struct Nested : std::suspend_always {
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> outer) {
      task = std::move(routine).Start(outer.promise().state->running.Watch());
      if (task.IsDone()) return false;
      task.await_suspend(outer);
      return true;
    }
    void await_resume() const { task.Result(); }

    Routine& routine;
    Task<> task;
  };

  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

}  // namespace Engine
