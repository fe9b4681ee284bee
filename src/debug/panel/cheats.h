// What the developer panel does to the game, without the checks of a player's paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/attributes/all_attrs_ctrl.h"
#include "game/state/life/run_mode.h"

namespace Game::Cheats {

inline constexpr int kRowCount = 7;

// Runs the numbered row `row` (from 1) on what was typed. Answers why nothing was done, or an empty text.
std::string_view RunRow(int row, std::string_view input, std::string_view countInput);

void RaiseEightAttributes();
void PassMysteryFloor();

struct NamedStore {
  std::string name;
  const AllAttrsCtrl* store;
};
std::vector<NamedStore> AttributeStores();

struct PlotTable {
  std::string name;
  int difficulty;
  PLOTTYPE mode;
};
std::vector<PlotTable> PlotTables();

}  // namespace Game::Cheats
