// The options and the manners that the game and its driver share. Only a main.cpp includes this.
#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <functional>

#include "game/boot/game_options.h"

namespace Game {

inline void AddGameOptions(CLI::App& app, GameOptions& options) {
  app.add_option("--data-dir", options.dataDir, "The folder for saves and preferences")->type_name("DIR");
  app.add_option("--pack", options.pack, "Play with this table pack")->check(CLI::ExistingFile);
  app.add_option("--settings", options.settings, "A YAML file of settings to change")->check(CLI::ExistingFile);
  app.add_option("--seed", options.seed,
                 "Seeds the luck of an account that this start makes, and the looks of the start")
      ->type_name("N");
  app.add_flag("--dev", options.dev, "Show the entry to the developer tools");
}

// Parses the arguments and runs the program. Whatever goes wrong becomes one line and a failing status.
inline int RunCommandLine(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
  try {
    app.parse(argc, argv);
    return run();
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Game
