// Spans of life that callbacks, tasks and timers watch, so that none of them runs on something that is gone.
#pragma once

#include <memory>

namespace Engine {

// Tells whether a span of life has ended. A default watch watches nothing and never ends.
class LifeWatch {
 public:
  LifeWatch() = default;
  bool HasEnded() const { return watching_ && token_.expired(); }

 private:
  friend class Lifetime;
  explicit LifeWatch(const std::shared_ptr<char>& token) : token_(token), watching_(true) {}

  std::weak_ptr<char> token_;
  bool watching_ = false;
};

// A span that ends when told to or when destroyed. Watching it again after its end begins a new span.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  LifeWatch Watch() const {
    if (!token_) token_ = std::make_shared<char>();
    return LifeWatch(token_);
  }

  void End() { token_.reset(); }

 private:
  mutable std::shared_ptr<char> token_;
};

// The base of objects, components and views. A Delegate bound to an Owner falls silent when the owner ends, and a
// coroutine that is its member, or takes it by reference as first argument, ends with it and never resumes.
class Owner {
 public:
  LifeWatch WatchLife() const { return life_.Watch(); }
  LifeWatch WatchTasks() const { return tasks_.Watch(); }

  // Ends the tasks begun so far, as a list cell does when it is given another row.
  void EndTasks() { tasks_.End(); }

 protected:
  Owner() = default;
  ~Owner() = default;

  void EndLife() {
    life_.End();
    tasks_.End();
  }

 private:
  Lifetime life_;
  Lifetime tasks_;
};

}  // namespace Engine
