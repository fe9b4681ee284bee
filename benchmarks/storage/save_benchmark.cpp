// What a save costs the main thread: gathering every record of a grown account, and the snapshot of a life; and what an
// archive near its bound costs a start and each save.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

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
  for (auto _ : state) game.SaveNow();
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

// The most this process has held in memory since the last call, in megabytes; each call starts the count again from
// what it holds now.
double PeakMegabytesSinceLast() {
  double peak = 0;
  {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) peak = std::stod(line.substr(6)) / 1024;
    }
  }
  std::ofstream("/proc/self/clear_refs") << "5";
  return peak;
}

// A list of small numbers of about that many megabytes, the costliest shape for a tree.
std::string ManySmallNumbers(std::size_t megabytes) {
  std::string list = "[";
  list.reserve((megabytes << 20) + 16);
  while (list.size() < megabytes << 20) list += "1,";
  return list += "1]";
}

// Puts the archive's JSON on the game's disk as its only copy.
void PutArchive(HeadlessGame& game, const std::string& text) {
  const Runtime forAssets;
  const std::string password = GameSettings::Load(game.options.settings).archivePassword;
  FileSystem().Write(game.SaveFolder() / ArchiveFiles::kMainName, ArchiveCipher(password).Seal(text));
  std::filesystem::remove(game.SaveFolder() / ArchiveFiles::kBackupName);
}

// Puts the archive's JSON on the game's disk, starts the game on it and saves once, then counts each save after it.
// `archive_mb` is the archive's size, `load_s` the time of
// the start, `first_save_s` that of its first save, and `peak_mb` the most memory the process held through both; the
// CPU column is what each save after them costs the main thread, the time column also waits for the disk. Each save
// lands at once, so that no figure waits out the flush's bound on a disk that the harness holds between frames. With
// `inLife`, the stored life is continued and each save takes its snapshot too.
void StartAndSave(benchmark::State& state, HeadlessGame& game, std::string archive, bool inLife = false) {
  PutArchive(game, archive);
  state.counters["archive_mb"] = static_cast<double>(archive.size()) / (1 << 20);
  archive = {};
  const auto change = [inLife] {
    ItemHelper::AddItem(10003, 1);
    if (inLife) GameStorageSystem::SaveData();
  };
  PeakMegabytesSinceLast();
  const auto start = std::chrono::steady_clock::now();
  game.Boot();
  if (inLife) GameStorageSystem::LoadData();
  const auto loaded = std::chrono::steady_clock::now();
  change();
  game.SaveNow();
  state.counters["load_s"] = std::chrono::duration<double>(loaded - start).count();
  state.counters["first_save_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - loaded).count();
  state.counters["peak_mb"] = PeakMegabytesSinceLast();
  for (auto _ : state) {
    change();
    game.SaveNow();
  }
}

// A grown account whose archive also holds a record of another version, of as many megabytes as the argument says.
void SaveBesideALargeUnknownRecord(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  GrowAccount();
  game.Quit();
  std::string text = ReadSavedJson(game).Dump();
  text.pop_back();
  text += R"(,"FromAnotherVersion":)" + ManySmallNumbers(static_cast<std::size_t>(state.range(0))) + "}";
  StartAndSave(state, game, std::move(text));
}
BENCHMARK(SaveBesideALargeUnknownRecord)->Arg(0)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(5);

// Puts a list of that many megabytes into the archive's record of that key, or into what `inside` names in it, as a
// member that this version does not know.
std::string WithALargeUnknownMember(HeadlessGame& game, std::string_view key, std::string_view inside,
                                    std::size_t megabytes) {
  JsonValue archive = ReadSavedJson(game);
  JsonValue record = *archive.Find(key);
  const JsonValue marker(std::string("@"));
  if (inside.empty()) {
    record.Set("FromAnotherVersion", marker);
  } else {
    JsonValue part = *record.Find(inside);
    part.Set("FromAnotherVersion", marker);
    record.Set(inside, std::move(part));
  }
  archive.Set(key, std::move(record));
  std::string text = archive.Dump();
  const std::size_t at = text.find(R"("FromAnotherVersion":"@")");
  text.replace(at, 24, R"("FromAnotherVersion":)" + ManySmallNumbers(megabytes));
  return text;
}

// The same, but what another version added is a field of the account's own record, which this version reads.
void SaveALargeUnknownField(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  GrowAccount();
  game.Quit();
  StartAndSave(state, game,
               WithALargeUnknownMember(game, "UserSaveData", "", static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(SaveALargeUnknownField)->Arg(0)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same, but what another version added is a share of the stored life, which this version continues.
void SaveALifeWithALargeUnknownShare(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  GrowAccount();
  GameStorageSystem::SaveData();
  game.Quit();
  StartAndSave(
      state, game,
      WithALargeUnknownMember(game, "GlobalStorageSaveData", "fields", static_cast<std::size_t>(state.range(0))), true);
}
BENCHMARK(SaveALifeWithALargeUnknownShare)->Arg(0)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace Game
