/*
 * Parses the command line into one GameOptions, picks a save folder if none was given, and returns
 * the status of the run as the program's own.
 */
#include <cstdlib>

#include "game/boot/command_line.h"
#include "game/boot/game_entry.h"

namespace Game {
namespace {

std::filesystem::path DefaultDataDir() {
  const auto folderIn = [](const char* variable) {
    const char* value = std::getenv(variable);
    return std::filesystem::path(value ? value : "");
  };
  // An unset variable gives an empty path, which is not absolute, so an unset or relative
  // XDG_DATA_HOME falls through to HOME.
  if (const auto dataHome = folderIn("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / "morvath";
  if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local/share/morvath";
  // None: the start's screen says so.
  return {};
}

int Play(GameOptions options) {
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return PlayInWindow(options);
}

}  // namespace
}  // namespace Game

int main(int argc, char** argv) {
  CLI::App app("Morvath: live one life after another, a year at each tap.", "morvath");
  Game::GameOptions options;
  Game::AddGameOptions(app, options);
  return Game::RunCommandLine(app, argc, argv, [&] { return Game::Play(options); });
}
