// Starts the game inside a Runtime: settings, the archive, the loading screen, the tables, and then GameStart.
#pragma once

#include <functional>

#include "engine/core/task.h"
#include "game/boot/game_options.h"
#include "storage/archive/archive_status.h"

namespace Game {

class GameEntry : public Owner {
 public:
  // Does what needs no window. Bad settings, a save folder in use or that cannot be used, and a save that cannot be
  // read do not throw: the start's screen says what is wrong.
  explicit GameEntry(GameOptions options);

  // Ends when the game can be played, or when the loading screen says why it cannot.
  Task<> Start();
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  Task<> Load(Action<float> onProgress);
  Task<> LoadTables();
  void Refuse(const std::exception& error, std::string reason);

  GameOptions options_;
  GameSettings settings_;
  ArchiveStatus archiveStatus_;
  std::optional<std::string> failure_;
  // The question for the player when the save cannot be read and an older copy could stand in for it.
  std::optional<std::string> standInOffer_;
};

// Plays the game in a window on the real clock until it is quit, and answers the program's exit status.
// `beforeStart` runs once the game's runtime exists, so it may hook into the frame loop.
int PlayInWindow(const GameOptions& options, const std::function<void()>& beforeStart = {});

}  // namespace Game
