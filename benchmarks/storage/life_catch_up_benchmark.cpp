// What keeping the life's snapshot up to date costs each frame of a grown account's life: the pass that runs before
// every write, when nothing changed (most frames) and when the life did. The argument is the number of quiet plots
// lived through first, which lengthens the life's lists.
#include <benchmark/benchmark.h>

#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/screen/sample_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "storage/game_storage_system.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

bool LiveALife(HeadlessGame& game, benchmark::State& state) {
  game.Boot();
  GrowAccount();
  ShowSampleLife();
  game.StepSeconds(2);
  std::vector<int> quiet;
  for (const PlotDefine& plot : PlotManager::Instance().Plot()) {
    if (plot.Pid == 0 && !plot.IsHaveEvent) quiet.push_back(plot.ID);
  }
  for (int64_t i = 0; i < state.range(0) && !quiet.empty(); ++i) {
    PlotManager::Instance().GetPlotDefineByID(quiet[static_cast<size_t>(i) % quiet.size()]);
    game.Step();
  }
  game.StepSeconds(1);
  if (!IsViewOpen<MainView>() || !GameStorageSystem::IsHasData()) {
    state.SkipWithError("no life in play");
    return false;
  }
  const auto* snapshot = StorageManager::GetStorageModel<GlobalStorageSaveData>();
  state.counters["snapshot_bytes"] = static_cast<double>(snapshot->Fields().Dump().size());
  return true;
}

void CatchUpIdleLife(benchmark::State& state) {
  HeadlessGame game;
  if (!LiveALife(game, state)) return;
  for (auto _ : state) StorageManager::BeforeWrite().Invoke();
}
BENCHMARK(CatchUpIdleLife)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void CatchUpChangedLife(benchmark::State& state) {
  HeadlessGame game;
  if (!LiveALife(game, state)) return;
  for (auto _ : state) {
    CurrentLife().AddStone(1);
    StorageManager::BeforeWrite().Invoke();
  }
}
BENCHMARK(CatchUpChangedLife)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game
