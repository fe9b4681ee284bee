// What a save costs the main thread: gathering every record of a grown account, and the snapshot of a life; and what an
// archive near its bound costs a start and each save.
#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "drive/saved_json.h"
#include "game/state/bag/item_helper.h"
#include "storage/archive/archive_cipher.h"
#include "storage/archive/archive_files.h"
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

// A grown account whose archive also holds a record of another version, of as many megabytes as the argument says: a
// list of small numbers, the costliest shape for a tree. `first_save_s` is the time from the start to the end of its
// first save; the CPU column is what each save after it costs the main thread, the time column also waits for the disk.
void SaveBesideALargeUnknownRecord(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  GrowAccount();
  game.Quit();
  std::string text = ReadSavedJson(game).Dump();
  text.pop_back();
  text += R"(,"FromAnotherVersion":[)";
  const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
  text.reserve(size + 16);
  while (text.size() < size) text += "1,";
  text += "1]}";
  {
    const Runtime forAssets;
    const std::string password = GameSettings::Load(game.options.settings).archivePassword;
    FileSystem().Write(game.SaveFolder() / ArchiveFiles::kMainName, ArchiveCipher(password).Seal(text));
  }
  std::filesystem::remove(game.SaveFolder() / ArchiveFiles::kBackupName);
  state.counters["archive_mb"] = static_cast<double>(text.size()) / (1 << 20);
  text = {};

  const auto start = std::chrono::steady_clock::now();
  game.Boot();
  ItemHelper::AddItem(10003, 1);
  StorageManager::Flush();
  state.counters["first_save_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (auto _ : state) {
    ItemHelper::AddItem(10003, 1);
    StorageManager::Flush();
  }
}
BENCHMARK(SaveBesideALargeUnknownRecord)->Arg(0)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace Game
