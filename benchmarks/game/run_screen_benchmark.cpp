// A frame of the run screen, without drawing, while a life is lived at four taps a second. The counters are those of
// single frames: the rare ones, which take a step and save, must stay cheap too.
#include <chrono>

#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/screen/sample_life.h"
#include "game/liferun/story/plot_manager.h"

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

void RunScreenFrame(benchmark::State& state) {
  GameOptions options;
  options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
  HeadlessGame game(options);
  game.Boot();
  GrowAccount();
  ShowSampleLife();
  game.StepSeconds(2);
  if (!IsViewOpen<MainView>()) return state.SkipWithError("the run screen did not open");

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
  std::ranges::sort(frames);
  state.counters["p50_us"] = frames[frames.size() / 2];
  state.counters["p99_us"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(RunScreenFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game
