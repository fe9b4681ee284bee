// What the game's real screens cost: starting up, opening each for the first time, and drawing the two that move most,
// whole and as the window draws them.
#include <ctime>
#include <ranges>

#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/render/renderer.h"
#include "game/liferun/screen/sample_life.h"
#include "game/liferun/story/plot_manager.h"
#include "ui/core/view_registry.h"
#include "ui/core/views.h"

namespace Game {
namespace {

GameOptions WithoutTheGuide() {
  GameOptions options;
  options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
  return options;
}

// What growing raised is toasted once its write has landed: the toasts rise, stay and fade before anything is timed.
struct GrownGame : HeadlessGame {
  GrownGame() : HeadlessGame(WithoutTheGuide()) {
    constexpr double kToastSeconds = 2;
    Boot();
    GrowAccount();
    StepSeconds(kToastSeconds);
  }
};

// A new account's home, with the guide's first words waiting over it, as the game first shows itself.
struct NewGame : HeadlessGame {
  NewGame() {
    Boot();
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

// The same frames as the window draws them, only where they changed since the one before; `change` comes before each.
// Beside them, the same frames drawn whole.
template <class Played>
void DrawChanged(benchmark::State& state, void (*show)(), void (*change)(int frame), bool isWhole) {
  Played game;
  show();
  game.StepSeconds(2);
  Renderer renderer(540, 1080);
  CanvasRenderer screen(renderer);
  screen.Draw();
  for (int frame = 0; auto _ : state) {
    change(frame++);
    game.Step();
    if (isWhole) screen.Invalidate();
    screen.Draw();
  }
}

void ChangedFrame(benchmark::State& state, void (*show)(), void (*change)(int frame), bool isWhole) {
  DrawChanged<GrownGame>(state, show, change, isWhole);
}

// Where a new account first lands, as the window shows it when nobody touches it.
void NewAccountFrame(benchmark::State& state, void (*show)(), void (*change)(int frame), bool isWhole) {
  DrawChanged<NewGame>(state, show, change, isWhole);
}

void NothingChanges(int /*frame*/) {}

// A year passes four times a second, of plots with no event, so that no popup covers the screen.
void YearsPass(int frame) {
  constexpr int kFramesOfAYear = 15;
  if (frame % kFramesOfAYear != 0) return;
  PlotManager& story = PlotManager::Instance();
  const auto isQuiet = [](const PlotDefine& plot) { return plot.Pid == 0 && !plot.IsHaveEvent; };
  auto quiet = story.Plot().DataList | std::views::filter(isQuiet);
  const auto count = std::ranges::distance(quiet);
  story.GetPlotDefineByID(std::ranges::next(quiet.begin(), frame / kFramesOfAYear % count)->ID);
}

// A dialog opens, stays a while and closes, once a second.
void ADialogOpens(int frame) {
  if (frame % 60 == 0) ViewRegistry::Find("UIAlertView")->openSample();
  if (frame % 60 == 40) CloseView(ViewRegistry::Find("UIAlertView")->type);
}

void NoScreen() {}

BENCHMARK_CAPTURE(ChangedFrame, home, NoScreen, NothingChanges, false)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangedFrame, home_whole, NoScreen, NothingChanges, true)
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    ChangedFrame, year, [] { ShowSampleLife(); }, YearsPass, false)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    ChangedFrame, year_whole, [] { ShowSampleLife(); }, YearsPass, true)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewAccountFrame, home, NoScreen, NothingChanges, false)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangedFrame, dialog, NoScreen, ADialogOpens, false)->Iterations(240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangedFrame, dialog_whole, NoScreen, ADialogOpens, true)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Game
