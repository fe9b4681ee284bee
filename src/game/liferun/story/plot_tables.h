// Which tables a life is played from, by its mode and difficulty.
#pragma once

#include "config/tables.h"
#include "engine/core/ordered_map.h"
#include "game/namespace.h"
#include "game/state/life/run_mode.h"

namespace Game {

// The one big plot that has tables.
inline constexpr int kBigPlotId = 1001;

struct StoryChoice {
  PLOTTYPE plotType = PLOTTYPE::PlotType1;
  int difficulty = 1;  // from 1, also in the main story; the floor of the mystery
  int bigPlotId = 0;
};

struct StoryTables {
  const cfg::PlotTable* story;
  const cfg::PlotTable* fubenPlots;
  const cfg::FubenTable* fubenDefines;
};

// The mode's stories, easiest first.
std::vector<const cfg::PlotTable*> StoriesOf(PLOTTYPE plotType);
// Empty unless the mode has a table of dungeon plots for each difficulty.
std::vector<const cfg::PlotTable*> FubenPlotsOf(PLOTTYPE plotType);

// Throws for a difficulty or a big plot that has no story.
StoryTables TablesOf(const StoryChoice& choice);
// The side modes keep the dungeons of all their difficulties in one table.
bool BelongsTo(const cfg::FubenDefine& dungeon, const StoryChoice& choice);
// The age at which the immortal reaches each stage, by stage id.
OrderedMap<int, int> ImmortalStageYears(const StoryChoice& choice);

}  // namespace Game
