// Whole lives of the bot's, from the home screen back to the home screen, with no display: a new account on the
// easiest difficulty, and a grown one on the hardest, whose lives are the longest.
#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "drive/lives.h"

namespace Game {
namespace {

void WholeBotLife(benchmark::State& state, bool grown, int difficulty) {
  GameOptions options;
  options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
  HeadlessGame game(options);
  game.Boot();
  if (grown) GrowAccount();
  double years = 0;
  for (auto _ : state) {
    const LifeReport life = PlayLife(game, {.difficulty = difficulty});
    if (life.errors > 0 || life.ending == "stuck") return state.SkipWithError("the life went wrong");
    years += life.age;
  }
  state.counters["years"] = benchmark::Counter(years, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(WholeBotLife, new_easiest, false, 1)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeBotLife, grown_hardest, true, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Game
