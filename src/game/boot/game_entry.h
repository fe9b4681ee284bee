// Starts the game inside a Runtime: settings, the archive, the loading screen, the tables, and then GameStart.
#pragma once

#include <functional>

#include "engine/core/task.h"
#include "game/boot/game_options.h"
#include "storage/archive/archive_status.h"

namespace Game {

class GameEntry : public Owner {
 public:
  // Does what needs no window. Throws for bad settings, and when the save folder is in use or cannot be read.
  explicit GameEntry(GameOptions options);

  // Ends when the game can be played, or when the loading screen says why it cannot.
  Task<> Start();
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  Task<> Load(Action<float> onProgress);
  Task<> LoadTables();

  GameOptions options_;
  GameSettings settings_;
  ArchiveStatus archiveStatus_;
  std::optional<std::string> failure_;
};

// Plays the game in a window on the real clock until it is quit, and answers the program's exit status.
// `beforeStart` runs once the game's runtime exists, so it may hook into the frame loop.
int PlayInWindow(const GameOptions& options, const std::function<void()>& beforeStart = {});

}  // namespace Game
