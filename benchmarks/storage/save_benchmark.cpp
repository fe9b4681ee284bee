// What a save costs the main thread: gathering every record of a grown account, and the snapshot of a life.
#include <benchmark/benchmark.h>

#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "storage/game_storage_system.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

// The CPU column is the main thread's; the time column also waits for the writer and the disk.
void SaveGrownAccount(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  GrowAccount();
  for (auto _ : state) StorageManager::Flush();
  state.counters["json_bytes"] = static_cast<double>(Global<RecordStore>().Encode().Dump().size());
}
BENCHMARK(SaveGrownAccount)->Unit(benchmark::kMicrosecond)->Iterations(200);

void SnapshotLife(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  GrowAccount();
  for (auto _ : state) GameStorageSystem::SaveData();
}
BENCHMARK(SnapshotLife)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game
