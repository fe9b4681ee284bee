// How one run of the game is started.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "game/boot/game_settings.h"

namespace cfg {
struct Tables;
}

namespace Tavix {
class FileSystem;
}

namespace Game {

struct GameOptions {
  // The command line's. An empty path means the default.
  std::filesystem::path dataDir;
  std::filesystem::path pack;
  std::filesystem::path settings;
  std::optional<std::uint64_t> seed;
  bool dev = false;

  // For tests: the last word on the settings and on the tables, and a disk that may fail.
  Event<GameSettings&> adjustSettings;
  Event<cfg::Tables&> patchTables;
  // Off only for tests whose few rows leave out rows that the default ones name. Refuses a pack with broken links, and
  // a pack given by hand that breaks any rule of the game that can be checked without assets.
  bool refuseBrokenLinks = true;
  std::shared_ptr<FileSystem> disk;
};

}  // namespace Game
