#include "engine/window/quit_signals.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string_view>

namespace Engine {
namespace {

// A signal handler can reach nothing but a global.
std::atomic<bool> wasRaised;
std::atomic<bool> quitBegun;

void OnQuitSignal(int signal) {
  if (wasRaised.exchange(true)) {
    // Asked twice: the player will not wait.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  quitBegun = true;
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
  quitBegun = false;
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
  quitBegun = true;
}

void QuitDeadline::Watch(std::chrono::milliseconds bound) {
  // A signal handler cannot wake a thread, so the flag is looked at a few times a second.
  constexpr std::chrono::milliseconds kLookEvery(100);
  std::unique_lock lock(mutex_);
  while (!ended_.wait_for(lock, kLookEvery, [this] { return isEnded_; })) {
    if (!quitBegun) continue;
    if (ended_.wait_for(lock, bound, [this] { return isEnded_; })) return;
    constexpr std::string_view kMessage =
        "The game did not finish quitting in time, and ends without waiting further.\n";
    static_cast<void>(::write(STDERR_FILENO, kMessage.data(), kMessage.size()));
    std::_Exit(EXIT_FAILURE);
  }
}

}  // namespace Engine
