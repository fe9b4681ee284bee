// What a finished life pays, whether it was played or repeated quickly.
#pragma once

#include <vector>

#include "config/core/item.h"
#include "game/namespace.h"
#include "game/state/life/run_mode.h"

namespace Game {

// What the features know about the life that is paid.
struct GoodsSource {
  PLOTTYPE plotType = PLOTTYPE::PlotType1;
  int difficulty = 0;  // a GameDifficult in the main story, else the big plot's own
  int bigPlotId = 0;
  int ssBonus = 0;       // per cent by which the mall's cards raise the share of SS
  int relicPieceId = 0;  // the chosen female lead's, which is then the only relic piece drawn
  std::vector<cfg::item::Simple> mysteryPassReward;  // empty for a floor that was passed before
};

// One id for each unit drawn, by the last reward row that `age` has reached. Only the main story and the big plots have
// such rows.
std::vector<int> DrawFinishReward(int age, const GoodsSource& source);

}  // namespace Game
