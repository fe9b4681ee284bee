// What the game's real screens cost: starting up, opening each for the first time, and drawing the two that move most.
#include <ctime>

#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "game/liferun/screen/sample_life.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

GameOptions WithoutTheGuide() {
  GameOptions options;
  options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
  return options;
}

struct GrownGame : HeadlessGame {
  GrownGame() : HeadlessGame(WithoutTheGuide()) {
    Boot();
    GrowAccount();
    Step();
  }
};

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

size_t CountViews() {
  const GrownGame game;
  return ViewRegistry::All().size();
}

// The second that the title stays up passes at once on the stepped clock.
void StartToTheHomeScreen(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessGame game(WithoutTheGuide());
    game.Boot();
    benchmark::DoNotOptimize(game.Capture());
  }
}
BENCHMARK(StartToTheHomeScreen)->Iterations(5)->Unit(benchmark::kMillisecond);

// The main thread's time from a view's sample to the end of its opening, without drawing. The label names the slowest.
void OpenEachViewFirstTime(benchmark::State& state) {
  constexpr int kOpeningFrames = 10;
  const size_t views = CountViews();
  double slowest = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < views; ++i) {
      GrownGame game;
      const UIViewInfo& view = ViewRegistry::All()[i];
      const double start = ThreadMilliseconds();
      view.openSample();
      game.Step(kOpeningFrames);
      const double spent = ThreadMilliseconds() - start;
      if (spent > slowest) state.SetLabel(view.name);
      slowest = std::max(slowest, spent);
    }
  }
  state.counters["views"] = views;
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(OpenEachViewFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

// 540 x 1080 on the software renderer, with the copy of the picture that a capture makes.
void DrawnFrame(benchmark::State& state, void (*show)()) {
  GrownGame game;
  show();
  game.StepSeconds(2);
  game.Capture();
  for (auto _ : state) {
    game.Step();
    benchmark::DoNotOptimize(game.Capture());
  }
}
BENCHMARK_CAPTURE(DrawnFrame, home, [] {})->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, run, [] { ShowSampleLife(); })->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Game
