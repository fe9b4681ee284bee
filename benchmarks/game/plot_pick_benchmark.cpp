// Picking a year's plot: on the default story, and on that story many times over.
#include "config/config_manager.h"
#include "drive/headless_game.h"
#include "game/liferun/start/character_select_view.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

void PickAYearsPlot(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  SelectCharacterToAddTalent(StaticHelper::freeCharacterID);

  const std::vector<PlotDefine>& story = ConfigManager::Tables().Plot1_1.DataList;
  std::vector<PlotDefine> rows;
  // Each copy repeats the same plots with the same years, so with 16 copies a year has sixteen
  // times as many rows to pick from.
  for (int copy = 0; copy < state.range(); ++copy) rows.insert(rows.end(), story.begin(), story.end());
  PlotPicker picker;
  picker.SetStory(rows);

  // One more than the last year, so that the modulo below covers it: if the last were 80, year 80
  // would be followed by 0. The story must not be empty, as max needs an element.
  const int years = std::ranges::max(story, {}, &PlotDefine::Index).Index + 1;
  PlotFilterLog log;
  int year = 0;
  for ([[maybe_unused]] auto pick : state) {
    benchmark::DoNotOptimize(picker.Pick(year, log));
    year = (year + 1) % years;
  }
  // The complexity is fitted against rows, not copies.
  state.SetComplexityN(std::ssize(rows));
}
BENCHMARK(PickAYearsPlot)->RangeMultiplier(4)->Range(1, 16)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
}  // namespace Game
