// The big plots, stories of their own beside the main one, and whether the account has opened them.
#pragma once

#include <span>

#include "config/core/story_mode.h"
#include "game/state/life/run_mode.h"

namespace Game {

struct BigPlotItemData {
  int BigPlotID = 0;
  bool IsUnLock = false;
  std::string Name;
  std::string TipDesc;  // what opens it
  PLOTTYPE Plottype = PLOTTYPE::PlotType3;
};

std::vector<BigPlotItemData> GetBigPlotItemDatas();
// The last entry alone decides, and none means locked.
bool CheckUnLock(std::span<const cfg::Plot::LockType> locks);

}  // namespace Game
