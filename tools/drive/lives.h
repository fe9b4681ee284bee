// Lets the bot play whole lives, from the home screen to the home screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/headless_game.h"
#include "game/state/life/run_mode.h"

namespace Game {

struct LifePlan {
  PLOTTYPE mode = PLOTTYPE::PlotType1;
  // From 1. Without one: the easiest, or the floor that the account has reached.
  std::optional<int> difficulty;
};

struct LifeReport {
  int age = 0;
  std::string ending;      // success, old_age, death, plot_error, loop (ended by the game) or stuck
  std::vector<int> plots;  // as shown
  int level = 0;           // the account's, once the life is paid
  int errors = 0;          // logged meanwhile

  bool operator==(const LifeReport&) const = default;
  MORVATH_FIELDS(age, ending, plots, level, errors)
};

// Lifts the locks in the plan's way and lends the stamina, then goes as far as the choice of a character. Throws for a
// difficulty that the mode does not have.
void BeginLife(HeadlessGame& game, const LifePlan& plan);

// Begins a life and plays it out. After one that is stuck the game is started again without it.
LifeReport PlayLife(HeadlessGame& game, const LifePlan& plan);

}  // namespace Game
