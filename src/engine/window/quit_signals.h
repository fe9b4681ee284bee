// While one of these lives, SIGINT, SIGTERM and SIGHUP ask for an orderly quit instead of ending the process. A second
// signal ends it at once.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace Engine {

class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  bool WasRaised() const;

 private:
  static constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};

  std::array<struct sigaction, kSignals.size()> previous_{};
};

// While one of these lives, a quit that has begun, by a signal or by Begin, ends the process within the bound, whatever
// the game is doing meanwhile: a step that never returns, or a disk that never answers, cannot keep it.
class QuitDeadline {
 public:
  explicit QuitDeadline(std::chrono::milliseconds bound);
  QuitDeadline(const QuitDeadline&) = delete;
  QuitDeadline& operator=(const QuitDeadline&) = delete;
  ~QuitDeadline();

  // The game is leaving on its own: the window was closed or the game asked to quit.
  static void Begin();

 private:
  void Watch(std::chrono::milliseconds bound);

  std::mutex mutex_;
  std::condition_variable ended_;
  bool isEnded_ = false;
  std::thread watcher_;
};

}  // namespace Engine
