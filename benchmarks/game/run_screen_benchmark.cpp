// A frame of the run screen, without drawing, while a life is lived at four taps a second. The counters are those of
// single frames: the rare ones, which take a step and save, must stay cheap too. And a frame of one that plays out, a
// few events a frame, a year that has run far longer than any year of the story.
#include <chrono>

#include "config/config_manager.h"
#include "config/story_bounds.h"
#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/screen/sample_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

constexpr size_t kFramesBetweenSteps = 15;
constexpr int kFrames = 6000;

// Plots without an event, so that no popup covers the screen and the life never ends.
std::vector<int> QuietPlots() {
  std::vector<int> ids;
  for (const PlotDefine& plot : PlotManager::Instance().Plot()) {
    if (plot.Pid == 0 && !plot.IsHaveEvent) ids.push_back(plot.ID);
  }
  return ids;
}

// A grown account on the run screen, with no guide; false when the screen did not open.
bool OpenTheRunScreen(HeadlessGame& game) {
  game.Boot();
  GrowAccount();
  ShowSampleLife();
  game.StepSeconds(2);
  return IsViewOpen<MainView>();
}

GameOptions WithoutTheGuide() {
  GameOptions options;
  options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
  return options;
}

// The middle and the 99th percentile of the frames, in microseconds.
void CountFrames(benchmark::State& state, std::vector<double>& frames) {
  std::ranges::sort(frames);
  state.counters["p50_us"] = frames[frames.size() / 2];
  state.counters["p99_us"] = frames[frames.size() * 99 / 100];
}

void RunScreenFrame(benchmark::State& state) {
  HeadlessGame game(WithoutTheGuide());
  if (!OpenTheRunScreen(game)) return state.SkipWithError("the run screen did not open");

  const std::vector<int> plots = QuietPlots();
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (frames.size() % kFramesBetweenSteps == 0) {
      PlotManager::Instance().GetPlotDefineByID(plots[frames.size() / kFramesBetweenSteps % plots.size()]);
    }
    game.Step();
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  CountFrames(state, frames);
}
BENCHMARK(RunScreenFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// A chain of events, reached by a jump, that a year may run and leave before the story's bound ends it.
constexpr int kChainBegins = 9'000'001;
constexpr int kChainEvents = cfg::kMostNewStepsInAYear - 10;

void AddChain(cfg::Tables& tables) {
  auto& plots = tables.Plot1_1;
  for (int event = 0; event <= kChainEvents; ++event) {
    PlotDefine& plot = plots.DataList.emplace_back();
    plot.ID = kChainBegins + event;
    plot.Pid = 1;
    plot.Content = {"续"};
    plot.IsHaveEvent = event < kChainEvents;
    plot.TypeEvent = cfg::TypeEvent::Union;
    if (plot.IsHaveEvent) plot.ListEvent = {plot.ID + 1};
  }
  std::vector<int> ids;
  for (const PlotDefine& plot : plots.DataList) ids.push_back(plot.ID);
  plots.DataMap.Assign(std::move(ids));
}

void DrawnOutYearFrame(benchmark::State& state) {
  GameOptions options = WithoutTheGuide();
  options.patchTables.Add(&AddChain);
  HeadlessGame game(options);
  if (!OpenTheRunScreen(game)) return state.SkipWithError("the run screen did not open");

  PlotManager& story = PlotManager::Instance();
  std::vector<double> frames;
  int years = 0;
  for (auto _ : state) {
    if (!story.IsYearDrawnOut()) {
      state.PauseTiming();
      // Back and forth between two years, so that the life never grows old.
      story.AddContentIndex(years++ % 2 == 0 ? 1 : -1);
      story.GetPlotDefineByID(kChainBegins);
      for (int step = 0; step < cfg::kMostStepsAtPaceInAYear; ++step) story.GetNextPlot();
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    game.Step();
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (CurrentLife().HasEnded()) return state.SkipWithError("the life ended");
  CountFrames(state, frames);
  state.counters["events_a_frame"] =
      static_cast<double>(years * (kChainEvents - cfg::kMostStepsAtPaceInAYear)) / static_cast<double>(frames.size());
}
BENCHMARK(DrawnOutYearFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game
