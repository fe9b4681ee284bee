// Opens a view by its sample, photographs and inspects it, closes it, and opens it again at once.
#pragma once

#include <filesystem>

#include "drive/headless_game.h"
#include "drive/screen_checks.h"

namespace Game {

// For a registered view of the running game. The picture is `folder`/<name>.png.
Faults AuditView(Harness& harness, const std::string& name, const std::filesystem::path& folder);

// One of `count` parts of the registered views, in their order: every count-th from `index`.
struct ViewShare {
  size_t index = 0;
  size_t count = 1;
};

// Audits the views named in `only`, or else the share of all, prints a line for each, and answers whether all passed.
// Each gets a game of its own, on a grown copy of the account in the options' data folder, so that no sample sees what
// another left.
bool AuditScreens(const GameOptions& options, const std::filesystem::path& folder, std::vector<std::string> only,
                  ViewShare share = {});

}  // namespace Game
