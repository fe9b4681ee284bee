#include "engine/window/quit_signals.h"

#include <atomic>

namespace Engine {
namespace {

// A signal handler can reach nothing but a global.
std::atomic<bool> wasRaised;

}  // namespace

QuitSignals::QuitSignals() {
  wasRaised = false;
  struct sigaction action{};
  action.sa_handler = [](int) { wasRaised = true; };
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

bool QuitSignals::WasRaised() const {
  return wasRaised;
}

}  // namespace Engine
