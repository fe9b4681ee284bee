#include "engine/window/quit_signals.h"

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string_view>

namespace Engine {
namespace {

// A signal handler can reach nothing but a global.
std::atomic<bool> wasRaised;
// When the quit began, on the steady clock, in nanoseconds; 0 until then.
std::atomic<int64_t> quitBegunAt;

// What the steady clock reads, by a call that a signal handler may make.
int64_t SteadyNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void BeginQuit() {
  int64_t notBegun = 0;
  quitBegunAt.compare_exchange_strong(notBegun, SteadyNanoseconds());
}

void OnQuitSignal(int signal) {
  if (wasRaised.exchange(true)) {
    // Asked twice: the player will not wait.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  BeginQuit();
}

}  // namespace

QuitSignals::QuitSignals() {
  wasRaised = false;
  struct sigaction action{};
  action.sa_handler = &OnQuitSignal;
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

bool QuitSignals::WasRaised() const {
  return wasRaised;
}

QuitDeadline::QuitDeadline(std::chrono::milliseconds bound) {
  quitBegunAt = 0;
  watcher_ = std::thread(&QuitDeadline::Watch, this, bound);
}

QuitDeadline::~QuitDeadline() {
  {
    const std::lock_guard lock(mutex_);
    isEnded_ = true;
  }
  ended_.notify_all();
  watcher_.join();
}

void QuitDeadline::Begin() {
  BeginQuit();
}

void QuitDeadline::Watch(std::chrono::milliseconds bound) {
  // A signal handler cannot wake a thread, so the flag is looked at a few times a second. The bound runs from when the
  // quit began, not from when it was seen.
  constexpr std::chrono::milliseconds kLookEvery(100);
  std::unique_lock lock(mutex_);
  while (!ended_.wait_for(lock, kLookEvery, [this] { return isEnded_; })) {
    const int64_t begunAt = quitBegunAt;
    if (begunAt == 0) continue;
    const auto left = bound - std::chrono::nanoseconds(SteadyNanoseconds() - begunAt);
    if (ended_.wait_for(lock, left, [this] { return isEnded_; })) return;
    constexpr std::string_view kMessage =
        "The game did not finish quitting in time, and ends without waiting further.\n";
    static_cast<void>(::write(STDERR_FILENO, kMessage.data(), kMessage.size()));
    std::_Exit(EXIT_FAILURE);
  }
}

}  // namespace Engine
