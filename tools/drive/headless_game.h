// The whole game with no window, on a stepped clock and a simulated calendar. The driver and the game's tests play it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/harness/harness.h"
#include "engine/harness/temporary_folder.h"
#include "game/boot/game_entry.h"

namespace Game {

class HeadlessGame : public Harness {
 public:
  // A Monday, 2 March 2026, 10:00 in the game's time zone, which is eight hours east of UTC.
  static constexpr double kFirstStartTime = 1'772'416'800;
  static constexpr double kHour = 3600;
  static constexpr double kDay = 24 * kHour;

  // Without a data folder it uses a temporary one, and without a seed a fixed one.
  explicit HeadlessGame(GameOptions gameOptions = {});

  // Starts the game and steps until it can be played. Throws when it cannot, or when it stops to ask the player.
  void Boot();
  // The same in two halves, for a start that fails or asks.
  void Launch();
  bool WaitUntilStarted();
  bool IsRunning() const { return runtime_.has_value(); }

  // As the player would: everything is saved.
  void Quit();
  // As the system would: only what earlier frames wrote is left.
  void Kill();
  // Quits or kills, lets time pass (or sets the clock back, when negative), and boots.
  void Restart(double secondsAway = 0);
  void RestartAsIfKilled(double secondsAway = 0);

  // Lets time pass between two frames, and steps one.
  void JumpClock(double seconds);

  // The toasts since the last call, oldest first.
  std::vector<std::string> TakeToasts() { return std::exchange(toasts_, {}); }

  std::filesystem::path SaveFolder() const;

  // Read at every start.
  GameOptions options;

 private:
  TemporaryFolder temporaryFolder_;
  std::vector<std::string> toasts_;
  double unixTime_ = kFirstStartTime;
  std::uint64_t starts_ = 0;
  std::optional<Runtime> runtime_;
  std::optional<GameEntry> entry_;
  Task<> start_;
};

}  // namespace Game
