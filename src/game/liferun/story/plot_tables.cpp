/*
 * Turns a mode, difficulty and big plot into the config tables a life reads. TablesOf is the gate:
 * it checks the choice against the list from StoriesOf, then pairs that story with its dungeon
 * plots and dungeon rows. Where several difficulties share a dungeon table, BelongsTo tells their
 * rows apart. ImmortalStageYears stands alone and answers an unknown choice with an empty map
 * instead of throwing. The table pointers lead into ConfigManager::Tables() and own nothing.
 */
#include "game/liferun/story/plot_tables.h"

#include "config/config_manager.h"

namespace Game {
namespace {

using enum PLOTTYPE;

// Both immortals grow by the same nine years.
OrderedMap<int, int> ForBothImmortals(const std::vector<int>& years) {
  constexpr int kStages = 9;
  OrderedMap<int, int> stages;
  // Keys run from 1 to 18, and stages 1 and 10 both take years[0], as 9 and 18 both take years[8].
  // A list shorter than nine makes at() throw.
  for (int i = 0; i < 2 * kStages; ++i) stages[i + 1] = years.at(i % kStages);
  return stages;
}

}  // namespace

std::vector<const cfg::PlotTable*> StoriesOf(PLOTTYPE plotType) {
  const cfg::Tables& t = ConfigManager::Tables();
  // Position is meaning here: difficulty n is entry n - 1, and the length of the list is the
  // highest difficulty TablesOf accepts.
  switch (plotType) {
    case PlotType2:
      return {&t.PlotMystery_1,  &t.PlotMystery_2,  &t.PlotMystery_3,  &t.PlotMystery_4,  &t.PlotMystery_5,
              &t.PlotMystery_6,  &t.PlotMystery_7,  &t.PlotMystery_8,  &t.PlotMystery_9,  &t.PlotMystery_10,
              &t.PlotMystery_11, &t.PlotMystery_12, &t.PlotMystery_13, &t.PlotMystery_14, &t.PlotMystery_15,
              &t.PlotMystery_16, &t.PlotMystery_17, &t.PlotMystery_18, &t.PlotMystery_19, &t.PlotMystery_20};
    case PlotType3:
      return {&t.PlotBig1001_1, &t.PlotBig1001_2, &t.PlotBig1001_3};
    case PlotType4:
      return {&t.PlotDovOrozOvo_1, &t.PlotDovOrozOvo_2};
    default:
      return {&t.Plot1_1, &t.Plot1_2, &t.Plot1_3};
  }
}

std::vector<const cfg::PlotTable*> FubenPlotsOf(PLOTTYPE plotType) {
  const cfg::Tables& t = ConfigManager::Tables();
  if (plotType == PlotType1) return {&t.Fuben_1, &t.Fuben_2, &t.Fuben_3};
  if (plotType == PlotType3) return {&t.PlotBigFuben1001_1, &t.PlotBigFuben1001_2, &t.PlotBigFuben1001_3};
  // The other modes have one dungeon plot table for all difficulties, which TablesOf names itself,
  // so this empty list must not be indexed.
  return {};
}

StoryTables TablesOf(const StoryChoice& choice) {
  const auto [plotType, difficulty, bigPlotId] = choice;
  const auto stories = StoriesOf(plotType);
  // Runs before the subtraction below, where a difficulty of 0 would wrap to a huge index.
  // CheckData catches std::out_of_range to report a misfit life, so another exception type would
  // slip past it.
  if (difficulty < 1 || difficulty > std::ssize(stories) || (plotType == PlotType3 && bigPlotId != kBigPlotId)) {
    throw std::out_of_range(fmt::format("mode {} has no story of difficulty {} (big plot {})",
                                        static_cast<int>(plotType), difficulty, bigPlotId));
  }
  const cfg::Tables& t = ConfigManager::Tables();
  const size_t index = difficulty - 1;
  switch (plotType) {
    case PlotType2:
      return {stories[index], &t.PlotFubenMystery, &t.FubenMystery};
    case PlotType3:
      // Only the length of stories was checked, so the dungeon lists here and in the default case
      // must be at least as long as it.
      return {stories[index], FubenPlotsOf(PlotType3)[index], &t.BigFuben};
    case PlotType4:
      return {stories[index], &t.PlotFubenDovOrozOvo, &t.FubenDovOrozOvo};
    default:
      return {stories[index], FubenPlotsOf(PlotType1)[index], std::array{&t.Fuben1, &t.Fuben2, &t.Fuben3}[index]};
  }
}

bool BelongsTo(const cfg::FubenDefine& dungeon, const StoryChoice& choice) {
  // The main story has a separate dungeon table for each difficulty, so every row of the chosen
  // one belongs.
  if (choice.plotType == PlotType1) return true;
  if (choice.plotType != PlotType3) return dungeon.Difficulty == choice.difficulty;
  return dungeon.PlotBigId == choice.bigPlotId && dungeon.PlotBigDiff == choice.difficulty;
}

OrderedMap<int, int> ImmortalStageYears(const StoryChoice& choice) {
  const cfg::Tables& tables = ConfigManager::Tables();
  OrderedMap<int, int> stages;
  if (choice.plotType == PlotType3) {
    const auto* bigPlot = tables.PlotBigLock.GetOrDefault(choice.bigPlotId);
    const auto* row = bigPlot ? bigPlot->PlotBigDiffLockData_Index(choice.difficulty) : nullptr;
    // A missing big plot or difficulty row leaves the map empty, so callers must not count on a
    // stage being there.
    if (row) stages = ForBothImmortals(row->PetStageYear);
  } else if (choice.plotType == PlotType4) {
    const auto* row = tables.DovOrozOvoDifficulty.GetOrDefault(choice.difficulty);
    if (row) stages = ForBothImmortals(row->ImmortalUpgrade);
  } else {
    // Keyed by the row's own ID, not by position. PlotType2 takes its numbers from Storey, so they
    // are not years there.
    for (const auto& row : tables.Immortals) stages[row.ID] = choice.plotType == PlotType2 ? row.Storey : row.Years;
  }
  return stages;
}

}  // namespace Game
