// While one of these lives, SIGINT, SIGTERM and SIGHUP ask for an orderly quit instead of ending the process.
#pragma once

#include <array>
#include <csignal>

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

}  // namespace Engine
