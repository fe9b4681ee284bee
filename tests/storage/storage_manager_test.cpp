#include "storage/storage_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "framework/utils/security/aes.h"
#include "storage/archive/archive_files.h"
#include "storage/game_storage_system.h"
#include "storage/saved_model.h"
#include "support/engine_test.h"
#include "support/odd_files.h"

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Tavix {
namespace {

using testing::HasSubstr;

constexpr const char* kPassword = "secret";

enum class Path { Immortal, Demon };

struct Pill {
  int grade = 1;
  MORVATH_FIELDS(grade)
  static constexpr auto kRows = DeclareRows("grade");
};

struct Pouch {
  static constexpr std::string_view kStorageKey = "Pouch";

  int stones = 0;
  OrderedMap<int, Pill> pills;
  std::vector<Path> paths;
  std::optional<double> opened;
  MORVATH_FIELDS(stones, pills, paths, opened)
  static constexpr auto kRows = DeclareRows("stones pills paths opened");
};

struct Almanac {
  static constexpr std::string_view kStorageKey = "Almanac";

  DateTime since;
  MORVATH_FIELDS(since)
};

// Only ever written, never read, by these tests.
struct Ledger {
  static constexpr std::string_view kStorageKey = "Ledger";

  int count = 0;
  MORVATH_FIELDS(count)
};

struct Numbers {
  int whole = 0;
  float real = 0;
  MORVATH_FIELDS(whole, real)
};

class PouchModel : public SavedModel<Pouch> {
 public:
  PouchModel() : SavedModel("OldPouch") { Init(); }
};

struct FullDisk : FileSystem {
  void Write(const std::filesystem::path& file, std::string_view bytes) override {
    if (isFull) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    FileSystem::Write(file, bytes);
  }
  std::atomic<bool> isFull = true;
};

class StorageManagerTest : public EngineTest {
 protected:
  // As after a kill: no quit hook runs.
  void Reopen(std::shared_ptr<FileSystem> disk = nullptr) {
    RestartEngine();
    StorageManager::Open(folder.Path(), kPassword, std::move(disk));
    Global<GameSave>().SetFolder(folder.Path(), kPassword);
  }
  void OpenWith(std::string_view json) {
    ArchiveFiles(folder.Path(), kPassword).Write(JsonValue::Parse(json));
    Reopen();
  }
  std::string OnDisk() { return ArchiveFiles(folder.Path(), kPassword).Load().records.Dump(); }
};

// A list nested far deeper than a tree may go.
std::string Bottomless() {
  return std::string(100'000, '[') + std::string(100'000, ']');
}

// A list of small numbers of about that many bytes, the costliest shape for a tree.
std::string ListOfOnes(std::size_t bytes) {
  std::string list = "[";
  while (list.size() < bytes) list += "1,";
  return list += "1]";
}

TEST_F(StorageManagerTest, WhatThisVersionDoesNotKnowSurvivesAndWhatItRemovedStaysAway) {
  OpenWith(R"({"Future":{"a":[1]},"Pouch":{"stones":5,"charm":"x","pills":{"9":{"grade":2,"age":7},"3":{},"5":{}}}})");
  PouchModel pouch;
  pouch.pills.erase(3);
  pouch.pills[1] = {4};
  pouch.paths = {Path::Demon};
  StorageManager::Flush();
  EXPECT_EQ(OnDisk(), R"({"Pouch":{"stones":5,"pills":{"9":{"grade":2,"age":7},"5":{"grade":1},"1":{"grade":4}},)"
                      R"("paths":[1],"opened":null,"charm":"x"},"Future":{"a":[1]}})");
}

// Another version's record is written back as the very text that was read, at every save, never as a tree of it.
TEST_F(StorageManagerTest, ARecordThisVersionDoesNotKnowIsWrittenBackAsItWasRead) {
  const std::string future = R"({"b": 1.50, "c":"\u00e9", "d" : [ 1 ,2 ], "e":{"f":1e300}})";
  ArchiveFiles(folder.Path(), kPassword).Write(ArchiveRecords::Parse(R"({"Future":)" + future + R"(,"Pouch":{}})"));
  for (const int stones : {6, 7}) {
    Reopen();
    PouchModel pouch;
    pouch.stones = stones;
    StorageManager::Flush();
    EXPECT_THAT(OnDisk(), testing::EndsWith(R"(,"Future":)" + future + "}"));
  }
  Reopen();
  EXPECT_EQ(PouchModel().stones, 7);
}

TEST_F(StorageManagerTest, ARecordThatIsOnlyWrittenKeepsTheFieldsThisVersionDoesNotKnow) {
  OpenWith(R"({"Ledger":{"count":1,"later":[2]},"Future":{}})");
  StorageManager::SetStorageModel(Ledger{.count = 5});
  StorageManager::Flush();
  EXPECT_EQ(OnDisk(), R"({"Ledger":{"count":5,"later":[2]},"Future":{}})");

  // However deeply what it does not know is nested.
  const std::string deep = Bottomless();
  ArchiveFiles(folder.Path(), kPassword).Write(ArchiveRecords::Parse(R"({"Ledger":{"count":1,"later":)" + deep + "}}"));
  Reopen();
  StorageManager::SetStorageModel(Ledger{.count = 5});
  StorageManager::Flush();
  EXPECT_EQ(OnDisk(), R"({"Ledger":{"count":5,"later":)" + deep + "}}");
}

// What another version added to a record that this one reads, at any depth of it and however deeply nested, comes back
// as it was read, save after save.
TEST_F(StorageManagerTest, WhatAnotherVersionAddedToAKnownRecordIsWrittenBackAsItWasRead) {
  const std::string deep = Bottomless();
  const std::string pill = R"({"grade":2,"age": 7.50,"kin":[true, {"x":null}]})";
  const std::string later = R"("later":{"a" : [1, {"b":"\u00e9\"}"}], "c":-1e5},"deep":)" + deep;
  ArchiveFiles(folder.Path(), kPassword)
      .Write(ArchiveRecords::Parse(R"({"Pouch":{"stones":5,"pills":{"9":)" + pill + "}," + later + "}}"));
  for (const int stones : {6, 7}) {
    Reopen();
    PouchModel pouch;
    EXPECT_EQ(pouch.pills[9].grade, 2);
    pouch.stones = stones;
    StorageManager::Flush();
    EXPECT_EQ(OnDisk(), fmt::format(R"({{"Pouch":{{"stones":{},"pills":{{"9":{}}},"paths":[],"opened":null,{}}}}})",
                                    stones, R"({"grade":2,"age":7.50,"kin":[true, {"x":null}]})", later));
  }
}

// The heap in use, all threads together.
std::size_t HeapInUse() {
#if defined(__has_feature) && __has_feature(address_sanitizer)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

// A list of small numbers is the costliest shape for a tree: one that another version added to a record costs a start
// about its bytes, and a save none of them.
TEST_F(StorageManagerTest, WhatAnotherVersionAddedToAKnownRecordCostsItsBytesAndASaveCopiesNone) {
  constexpr std::size_t kSize = std::size_t{4} << 20;
  std::string later = R"({"Pouch":{"stones":5,"later":)" + ListOfOnes(kSize) + "}}";
  ArchiveFiles(folder.Path(), kPassword).Write(ArchiveRecords::Parse(later));
  later = {};

  const std::size_t before = HeapInUse();
  Reopen();
  EXPECT_EQ(PouchModel().stones, 5);
  const std::size_t loaded = HeapInUse();
  EXPECT_LT(loaded, before + 3 * kSize);
  const ArchiveRecords encoded = Global<RecordStore>().Encode();
  EXPECT_LT(HeapInUse(), loaded + kSize / 8);
  EXPECT_THAT(encoded.Dump(), testing::EndsWith(",1,1]}}"));
}

// A participant of the stored life whose share holds a record.
struct Pedlar : IStorageOperation {
  struct Satchel {
    Pill pill;
    int coins = 0;
    MORVATH_FIELDS(pill, coins)
    static constexpr auto kRows = DeclareRows("pill coins");
  };
  void CheckData(const GlobalStorageSaveData& save) const override { save.Read<Satchel>(); }
  void UseData(const GlobalStorageSaveData& save) override { satchel = save.Read<Satchel>(); }
  void MakeData(GlobalStorageSaveData& save) override { save.Write(satchel); }
  Satchel satchel;
};

std::string StoredLife(std::string_view pill, std::string_view coins, std::string_view later) {
  return fmt::format(R"({{"GlobalStorageSaveData":{{"IsHasSave":true,"fields":{{"pill":{},"coins":{},{}}}}}}})", pill,
                     coins, later);
}

// The same holds for the stored life: what another version added beside a share or inside one comes back as it was
// read, however deeply nested, life save after life save.
TEST_F(StorageManagerTest, WhatAnotherVersionAddedToTheStoredLifeIsWrittenBackAsItWasRead) {
  const std::string deep = Bottomless();
  const std::string later = R"("later":{"a" : [1, 2.50]},"deeper":)" + deep;
  ArchiveFiles(folder.Path(), kPassword)
      .Write(ArchiveRecords::Parse(StoredLife(R"({"grade":2, "age": 7.50,"deep":)" + deep + "}", "5", later)));
  for (const int coins : {6, 7}) {
    Reopen();
    Pedlar pedlar;
    GameStorageSystem::Register(&pedlar);
    GameStorageSystem::LoadData();
    EXPECT_EQ(pedlar.satchel.pill.grade, 2);
    EXPECT_EQ(pedlar.satchel.coins, coins - 1);
    pedlar.satchel.coins = coins;
    GameStorageSystem::SaveData();
    StorageManager::Flush();
    EXPECT_EQ(OnDisk(), StoredLife(R"({"grade":2,"age":7.50,"deep":)" + deep + "}", std::to_string(coins), later));
  }
}

// What another version added to the stored life costs a start about its bytes, and a snapshot of the life and its save
// none of them.
TEST_F(StorageManagerTest, WhatAnotherVersionAddedToTheStoredLifeCostsItsBytesAndASaveCopiesNone) {
  constexpr std::size_t kSize = std::size_t{2} << 20;
  std::string list = ListOfOnes(kSize);
  ArchiveFiles(folder.Path(), kPassword)
      .Write(ArchiveRecords::Parse(StoredLife(R"({"grade":2,"later":)" + list + "}", "5", R"("later":)" + list)));
  list = {};

  const std::size_t before = HeapInUse();
  Reopen();
  Pedlar pedlar;
  GameStorageSystem::Register(&pedlar);
  GameStorageSystem::LoadData();
  EXPECT_EQ(pedlar.satchel.pill.grade, 2);
  // The first snapshot parses the share, and so copies what it holds once.
  GameStorageSystem::SaveData();
  const std::size_t loaded = HeapInUse();
  EXPECT_LT(loaded, before + 8 * kSize);
  pedlar.satchel.coins = 6;
  GameStorageSystem::SaveData();
  const ArchiveRecords encoded = Global<RecordStore>().Encode();
  EXPECT_LT(HeapInUse(), loaded + kSize / 8);
  const std::string dump = encoded.Dump();
  EXPECT_THAT(dump, HasSubstr(R"(,1,1]},"coins":6,"later":[1,1,)"));
  EXPECT_THAT(dump, testing::EndsWith(",1,1]}}}"));
}

// A copy holding a record that the game reads and cannot decode is as unusable as a damaged file: the start falls back
// to the copy before it, and the choice is the player's when there is none.
TEST_F(StorageManagerTest, ARecordOfTheWrongShapeIsDamageAndTheCopyBeforeItStandsIn) {
  const std::string_view wrong[] = {
      R"({"Pouch":{"stones":{}}})",
      R"({"Pouch":{"stones":1e300}})",
      R"({"Pouch":{"stones":"5"}})",
      R"({"Pouch":{"stones":2.5}})",
      R"({"Pouch":{"pills":[1]}})",
      R"({"Pouch":{"pills":{"x":{}}}})",
      R"({"Pouch":{"pills":{"1":{"grade":"high"}}}})",
      R"({"Pouch":{"paths":{"a":1}}})",
      R"({"Pouch":[]})",
      R"({"Pouch":{"opened":"soon"}})",
      R"({"Almanac":{"since":"no date"}})",
      R"({"Almanac":{"since":7}})",
      R"({"Almanac":{"since":"2024-02-30T00:00:00"}})",
  };
  for (const std::string_view json : wrong) {
    SCOPED_TRACE(json);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
    ArchiveFiles files(folder.Path(), kPassword);
    files.Load();
    files.Write(JsonValue::Parse(R"({"Pouch":{"stones":5},"Almanac":{}})"));
    files.Write(JsonValue::Parse(json));
    RestartEngine();
    EXPECT_EQ(StorageManager::Open(folder.Path(), kPassword), ArchiveStatus::Recovered);
    EXPECT_EQ(PouchModel().stones, 5);
    EXPECT_NO_THROW(StorageManager::GetStorageModel<Almanac>());

    std::filesystem::remove(folder.Path() / ArchiveFiles::kBackupName);
    RestartEngine();
    EXPECT_EQ(StorageManager::Open(folder.Path(), kPassword), ArchiveStatus::Lost);
  }
}

TEST_F(StorageManagerTest, AWriteHoldsTheStateAtTheFramesEndAndWaitsWhileHeld) {
  Reopen();
  StorageManager::SaveData();
  StorageManager::SetStorageModel(Pouch{.stones = 1});
  Step();
  StorageManager::HoldWritesWhile([] { return true; });
  StorageManager::GetStorageModel<Pouch>()->stones = 2;
  StorageManager::SaveData();
  Step(3);
  Application::NotifyFocus(false);
  Reopen();
  EXPECT_EQ(PouchModel().stones, 1);
}

TEST_F(StorageManagerTest, LosingFocusAndQuittingSaveWithoutBeingAsked) {
  Reopen();
  PouchModel pouch;
  pouch.stones = 3;
  Application::NotifyFocus(false);
  EXPECT_THAT(OnDisk(), HasSubstr(R"("stones":3)"));
  pouch.stones = 4;
  Application::NotifyQuit();
  EXPECT_THAT(OnDisk(), HasSubstr(R"("stones":4)"));
}

TEST_F(StorageManagerTest, AFullDiskIsReportedOnceAndTheWriteTriedAgain) {
  const auto disk = std::make_shared<FullDisk>();
  Reopen(disk);
  int reports = 0;
  StorageManager::OnWriteFailed().Add([&] { ++reports; });
  StorageManager::SetStorageModel(Pouch{.stones = 8});
  StorageManager::Flush();
  StorageManager::Flush();
  EXPECT_EQ(reports, 1);

  disk->isFull = false;
  StepSeconds(6);
  Reopen();
  EXPECT_EQ(PouchModel().stones, 8);
}

// A folder put at one of the archive's names while the game runs is set aside by the next write, which lands: the
// player is never told that the game cannot save.
TEST_F(StorageManagerTest, AFolderPutAtTheArchivesNamesWhileTheGameRunsStopsNoSave) {
  for (const auto name : {ArchiveFiles::kMainName, ArchiveFiles::kTemporaryName, ArchiveFiles::kBackupName}) {
    SCOPED_TRACE(name);
    Reopen();
    int reports = 0;
    StorageManager::OnWriteFailed().Add([&] { ++reports; });
    StorageManager::SetStorageModel(Pouch{.stones = 1});
    StorageManager::Flush();
    std::filesystem::remove(folder.Path() / name);
    std::filesystem::create_directory(folder.Path() / name);
    StorageManager::SetStorageModel(Pouch{.stones = 2});
    StorageManager::Flush();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(log.TakeWarnings("would stop every save"), 1);
    Reopen();
    EXPECT_EQ(PouchModel().stones, 2);
  }
}

// A flush, as on losing focus or at quit, gives a disk that does not answer a few seconds and goes on; the write ends
// by itself once the disk answers.
TEST_F(StorageManagerTest, AFlushWaitsForASlowDiskOnlySoLong) {
  struct StuckDisk : FileSystem {
    void Write(const std::filesystem::path& file, std::string_view bytes) override {
      std::unique_lock lock(mutex);
      answered.wait(lock, [this] { return answers; });
      FileSystem::Write(file, bytes);
    }
    void Answer() {
      {
        const std::lock_guard lock(mutex);
        answers = true;
      }
      answered.notify_all();
    }
    std::mutex mutex;
    std::condition_variable answered;
    bool answers = false;
  };
  const HangBound bound;
  const auto disk = std::make_shared<StuckDisk>();
  Reopen(disk);
  StorageManager::SetStorageModel(Pouch{.stones = 9});
  const auto start = std::chrono::steady_clock::now();
  StorageManager::Flush();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));
  EXPECT_EQ(log.TakeWarnings("disk is slow"), 1);
  disk->Answer();
  StorageManager::Flush();
  Reopen();
  EXPECT_EQ(PouchModel().stones, 9);
}

TEST_F(StorageManagerTest, AModelFallsBackToItsLegacyFileAndThenItsBackup) {
  FileSystem disk;
  disk.Write(folder.Path() / "OldPouch", "rubbish");
  disk.Write(folder.Path() / "OldPouch.bak", AsText(AES::Encrypt(AsBytes(R"({"stones":6})"), kPassword)));
  Reopen();
  PouchModel pouch;
  EXPECT_EQ(pouch.stones, 6);
  EXPECT_EQ(disk.Read(folder.Path() / "OldPouch.damaged-1"), "rubbish");

  pouch.DownloadCloudGameSave({{"OldPouch", R"({"stones":7})"}});
  EXPECT_EQ(pouch.stones, 7);
  Global<CloudGameSaveManager>().IsAlreadyMigrateData = true;
  pouch.DownloadCloudGameSave({{"OldPouch", R"({"stones":0})"}});
  Step();
  Reopen();
  EXPECT_EQ(PouchModel().stones, 7);
}

TEST_F(StorageManagerTest, TheSnapshotIsWholeOrUnchanged) {
  struct Alchemist : IStorageOperation {
    void CheckData(const GlobalStorageSaveData& save) const override { save.Read<Pill>(); }
    void UseData(const GlobalStorageSaveData& save) override { pill = save.Read<Pill>(); }
    void MakeData(GlobalStorageSaveData& save) override {
      save.Write(pill);
      if (pill.grade == 13) throw std::runtime_error("unlucky");
    }
    bool CanSave() const override { return pill.grade != 0; }
    Pill pill{2};
  } alchemist;
  Reopen();
  GameStorageSystem::Register(&alchemist);
  GameStorageSystem::SaveData();
  alchemist.pill = {13};
  EXPECT_ANY_THROW(GameStorageSystem::SaveData());
  alchemist.pill = {0};
  GameStorageSystem::SaveData();
  Step();

  Reopen();
  GameStorageSystem::Register(&alchemist);
  GameStorageSystem::LoadData();
  EXPECT_EQ(alchemist.pill.grade, 2);
  GameStorageSystem::ClearData();
  Step();
  Reopen();
  EXPECT_FALSE(GameStorageSystem::IsHasData());
}

// The snapshot is taken again at the end of every frame, and only what changed is converted: each change below reaches
// it as a conversion afresh would give it, however small, and so does one that a failed snapshot had already made.
TEST_F(StorageManagerTest, EveryChangeReachesTheSnapshotThatTheFrameTakes) {
  struct Keeper : IStorageOperation {
    void CheckData(const GlobalStorageSaveData& save) const override { save.Read<Pouch>(); }
    void UseData(const GlobalStorageSaveData& save) override { pouch = save.Read<Pouch>(); }
    void MakeData(GlobalStorageSaveData& save) override {
      save.Write(pouch);
      save.Set("since", since);
      if (isFailing) throw std::runtime_error("unlucky");
    }
    Pouch pouch;
    DateTime since;
    bool isFailing = false;
  } keeper;
  Reopen();
  GameStorageSystem::Register(&keeper);
  keeper.pouch.pills[1] = {2};
  GameStorageSystem::SaveData();
  const auto isAsConverted = [&keeper] {
    GlobalStorageSaveData afresh;
    keeper.MakeData(afresh);
    return StorageManager::GetStorageModel<GlobalStorageSaveData>()->Fields().Dump() == afresh.Fields().Dump();
  };
  const std::pair<std::string_view, void (*)(Keeper&)> changes[] = {
      {"a number", [](Keeper& k) { k.pouch.stones = 5; }},
      {"a record in a map", [](Keeper& k) { k.pouch.pills[1].grade = 3; }},
      {"a key of a map", [](Keeper& k) { k.pouch.pills = {{2, {3}}}; }},
      {"a list's length", [](Keeper& k) { k.pouch.paths.push_back(Path::Demon); }},
      {"an element of a list", [](Keeper& k) { k.pouch.paths.back() = Path::Immortal; }},
      {"nothing to something", [](Keeper& k) { k.pouch.opened = 0.0; }},
      {"0 to -0", [](Keeper& k) { k.pouch.opened = -0.0; }},
      {"a time", [](Keeper& k) { k.since = DateTime::UnixEpoch(); }},
  };
  for (const auto& [name, change] : changes) {
    change(keeper);
    Step();
    EXPECT_TRUE(isAsConverted()) << name;
  }

  keeper.isFailing = true;
  keeper.pouch.stones = 9;
  EXPECT_ANY_THROW(GameStorageSystem::SaveData());
  keeper.isFailing = false;
  Step();
  EXPECT_TRUE(isAsConverted()) << "after a snapshot that failed";
}

TEST(JsonValue, RefusesBrokenAndBottomlessText) {
  EXPECT_THROW(JsonValue::Parse("{\"a\":"), JsonError);
  EXPECT_THROW(JsonValue::Parse(Bottomless()), JsonError);
}

// A number that a field cannot hold, as an edited or damaged save may give, sticks at the field's limit.
TEST(JsonValue, ANumberAFieldCannotHoldSticksAtItsLimit) {
  const struct {
    const char* text;
    int whole;
    float real;
  } cases[] = {
      {R"({"whole": 12, "real": 0.5})", 12, 0.5F},
      {R"({"whole": 1000000000000, "real": 1e300})", std::numeric_limits<int>::max(),
       std::numeric_limits<float>::max()},
      {R"({"whole": -1000000000000, "real": -1e300})", std::numeric_limits<int>::min(),
       std::numeric_limits<float>::lowest()},
  };
  for (const auto& [text, whole, real] : cases) {
    const auto numbers = FromJsonText<Numbers>(text);
    EXPECT_EQ(numbers.whole, whole) << text;
    EXPECT_EQ(numbers.real, real) << text;
  }
}

}  // namespace
}  // namespace Tavix
