#include "storage/archive/archive_files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/fs/regular_file.h"
#include "storage/archive/archive_writer.h"
#include "storage/archive/folder_lock.h"
#include "storage/record_store.h"
#include "support/engine_test.h"
#include "support/odd_files.h"

namespace Tavix {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPassword = "correct horse";

// Fails one operation. A failing write leaves half of its bytes behind, as a full disk does.
class FailingDisk : public FileSystem {
 public:
  explicit FailingDisk(int failAt) : left_(failAt) {}

  void Write(const fs::path& file, std::string_view bytes) override {
    FileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
    Step();
    FileSystem::Write(file, bytes);
  }
  void Sync(const fs::path&) override { Step(); }
  void Rename(const fs::path& from, const fs::path& to) override {
    Step();
    FileSystem::Rename(from, to);
  }

 private:
  void Step() {
    if (left_-- == 0) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
  }

  int left_;
};

JsonValue State(std::int64_t year) {
  JsonValue state;
  state.Set("year", JsonValue(year));
  state.Set("padding", JsonValue(std::string(50'000, 'x')));
  return state;
}

class ArchiveFilesTest : public testing::Test {
 protected:
  ArchiveFiles Opened(std::shared_ptr<FileSystem> disk = std::make_shared<FileSystem>()) {
    ArchiveFiles files(folder_.Path(), kPassword, std::move(disk));
    files.Load();
    return files;
  }
  bool TryWrite(ArchiveFiles& files, int year) {
    try {
      files.Write(State(year));
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }
  void StartWithYears(int count) {
    for (const auto& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry);
    for (int year = 1; year <= count; ++year) Opened().Write(State(year));
  }
  ArchiveFiles::Loaded Load(const char* password = kPassword) { return ArchiveFiles(folder_.Path(), password).Load(); }
  std::int64_t SavedYear() {
    const auto loaded = Load();
    EXPECT_NE(loaded.status, ArchiveStatus::Lost);
    const auto year = loaded.records.Find("year");
    return year ? year->AsInteger() : 0;
  }
  fs::path File(std::string_view name) const { return folder_.Path() / name; }
  std::string Bytes(std::string_view name) { return disk_.Read(File(name)).value_or(""); }

  TemporaryFolder folder_;
  FileSystem disk_;
};

TEST_F(ArchiveFilesTest, TwoFailuresInARowAtAnyOperationsLeaveTheOldStateOrTheNew) {
  constexpr int kOperations = 7;
  for (const int saved : {0, 2}) {
    for (int first = 0; first < kOperations; ++first) {
      for (int second = 0; second < kOperations; ++second) {
        SCOPED_TRACE(fmt::format("{} saved, failing operations {} and {}", saved, first, second));
        StartWithYears(saved);
        auto files = Opened(std::make_shared<FailingDisk>(first));
        const bool wrote = TryWrite(files, 10);
        const auto found = SavedYear();
        EXPECT_THAT(found, AnyOf(10, wrote ? 10 : saved));

        auto restarted = Opened(std::make_shared<FailingDisk>(second));
        if (!TryWrite(restarted, 20)) {
          EXPECT_THAT(SavedYear(), AnyOf(found, 20));
          EXPECT_TRUE(TryWrite(restarted, 20));
        }
        EXPECT_EQ(SavedYear(), 20);
        EXPECT_EQ(Load().status, ArchiveStatus::Loaded);
      }
    }
  }
}

TEST_F(ArchiveFilesTest, AKilledProcessLosesNoCompletedWrite) {
  std::mt19937 random(1);
  for (int round = 0; round < 25; ++round) {
    const auto before = SavedYear();
    int completed[2];
    ASSERT_EQ(pipe(completed), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto files = Opened();
      for (auto year = before + 1;; ++year) {
        files.Write(State(year));
        if (write(completed[1], &year, sizeof year) < 0) _exit(1);
      }
    }
    close(completed[1]);
    std::int64_t last = 0;
    ASSERT_GT(read(completed[0], &last, sizeof last), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(completed[0], &last, sizeof last) > 0) {
    }
    close(completed[0]);
    ASSERT_THAT(SavedYear(), AnyOf(last, last + 1));
    ASSERT_EQ(Load().status, ArchiveStatus::Loaded);
  }
}

TEST_F(ArchiveFilesTest, ADamagedMainFileIsSetAsideAndTheBackupStandsIn) {
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes.clear(); },  [](std::string& bytes) { bytes.pop_back(); },
      [](std::string& bytes) { bytes[0] ^= 1; },  [](std::string& bytes) { bytes[10] ^= 1; },
      [](std::string& bytes) { bytes[25] ^= 1; }, [](std::string& bytes) { bytes[1000] ^= 1; },
  };
  for (const auto& damage : damages) {
    StartWithYears(2);
    std::string bytes = Bytes(ArchiveFiles::kMainName);
    damage(bytes);
    disk_.Write(File(ArchiveFiles::kMainName), bytes);
    EXPECT_EQ(Load().status, ArchiveStatus::Recovered);
    EXPECT_EQ(SavedYear(), 1);

    const std::string backup = Bytes(ArchiveFiles::kBackupName);
    Opened().Write(State(3));
    EXPECT_EQ(SavedYear(), 3);
    EXPECT_EQ(disk_.Read(File("archive.sav.damaged-1")), bytes);
    EXPECT_EQ(Bytes(ArchiveFiles::kBackupName), backup);
  }
}

// While set, decoding a scroll runs out of memory, as a device short of it may while reading a large archive.
bool isMemoryShort = false;

struct Hungry : JsonValue {
  Hungry& operator=(const JsonValue& json) {
    if (isMemoryShort) throw std::bad_alloc();
    JsonValue::operator=(json);
    return *this;
  }
};

struct Scroll {
  static constexpr std::string_view kStorageKey = "Scroll";

  Hungry text;
  MORVATH_FIELDS(text)
};

// Only a copy's own faults make it damaged. Any other failure while reading a good copy stops the load, and leaves
// every copy where it was, for the next start to read.
TEST_F(ArchiveFilesTest, AFailureThatIsNoFaultOfTheCopyLeavesItWhereItIs) {
  Scroll scroll;
  scroll.text = JsonValue(std::string("a scroll of the sect"));
  for (int year = 1; year <= 2; ++year) {
    JsonValue state = State(year);
    state.Set(Scroll::kStorageKey, ToJson(scroll));
    Opened().Write(state);
  }
  const std::string main = Bytes(ArchiveFiles::kMainName);
  const std::string backup = Bytes(ArchiveFiles::kBackupName);
  isMemoryShort = true;
  ArchiveFiles files(folder_.Path(), kPassword);
  EXPECT_THROW(
      {
        files.Load();
        files.Write(State(3));
      },
      std::bad_alloc);
  isMemoryShort = false;

  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_.Path())) names.insert(entry.path().filename().string());
  EXPECT_THAT(names, testing::ElementsAre(ArchiveFiles::kBackupName, ArchiveFiles::kMainName));
  EXPECT_EQ(Bytes(ArchiveFiles::kMainName), main);
  EXPECT_EQ(Bytes(ArchiveFiles::kBackupName), backup);
  ArchiveFiles::Loaded loaded = Load();
  EXPECT_EQ(loaded.status, ArchiveStatus::Loaded);
  RecordStore store;
  store.Load(std::move(loaded.records));
  EXPECT_NE(store.Get<Scroll>(), nullptr);
  EXPECT_EQ(SavedYear(), 2);
}

// A disk on which the player may not read the copies of these names.
class UnreadableDisk : public FileSystem {
 public:
  explicit UnreadableDisk(std::vector<std::string_view> names) : names_(std::move(names)) {}
  std::optional<std::string> Read(const fs::path& file) override {
    if (std::ranges::count(names_, file.filename().string()) > 0) {
      throw std::system_error(EACCES, std::generic_category(), file.string());
    }
    return FileSystem::Read(file);
  }

 private:
  std::vector<std::string_view> names_;
};

// A copy that cannot be read may be the newest and whole, so it is never passed over by itself: only where the player
// lets an older good copy stand in, and then it is set aside as it is by the first write.
TEST_F(ArchiveFilesTest, ACopyThatCannotBeReadIsPassedOverOnlyWhenThePlayerLetsAnOlderOneStandIn) {
  using Names = std::vector<std::string_view>;
  const struct {
    Names unreadable, damaged;
    bool hasTemporary;
    int standIn;  // the year the stand-in holds, or 0 where none can stand in
  } cases[] = {
      {{"archive.sav"}, {}, false, 1},
      {{"archive.sav"}, {}, true, 3},
      {{"archive.sav"}, {"archive.bak"}, false, 0},
      {{"archive.sav", "archive.bak"}, {}, false, 0},
      {{"archive.tmp"}, {"archive.sav"}, true, 2},
      {{"archive.bak"}, {"archive.sav"}, false, 0},
  };
  for (const auto& [unreadable, damaged, hasTemporary, standIn] : cases) {
    SCOPED_TRACE(fmt::format("{} unreadable, {} damaged", fmt::join(unreadable, "+"), fmt::join(damaged, "+")));
    // With a temporary file, a write of year 3 stopped before its renames.
    StartWithYears(hasTemporary ? 3 : 2);
    if (hasTemporary) {
      fs::copy_file(File(ArchiveFiles::kMainName), File(ArchiveFiles::kTemporaryName));
      fs::copy_file(File(ArchiveFiles::kBackupName), File(ArchiveFiles::kMainName),
                    fs::copy_options::overwrite_existing);
    }
    for (const std::string_view name : damaged) disk_.Write(File(name), "rubbish");
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
      const std::string name = entry.path().filename().string();
      before[name] = Bytes(name);
    }

    const auto disk = std::make_shared<UnreadableDisk>(unreadable);
    try {
      ArchiveFiles(folder_.Path(), kPassword, disk).Load();
      ADD_FAILURE() << "an unreadable copy was passed over";
    } catch (const UnreadableCopyError& error) {
      EXPECT_EQ(error.File(), File(unreadable.front()));
      EXPECT_EQ(error.CanStandIn(), standIn != 0);
    }
    if (standIn == 0) {
      EXPECT_THROW(ArchiveFiles(folder_.Path(), kPassword, disk).Load(true), UnreadableCopyError);
    } else {
      ArchiveFiles files(folder_.Path(), kPassword, disk);
      EXPECT_EQ(files.Load(true).records.Find("year")->AsInteger(), standIn);
      files.Write(State(9));
      EXPECT_EQ(SavedYear(), 9);
      // It may be whole: however many damaged copies of its name are set aside after it, it stays.
      for (std::size_t more = 0; more <= Engine::kKeptAside; ++more) {
        for (const std::string_view name : unreadable) disk_.Write(File(name), "rubbish");
        Load();
        Opened().Write(State(10));
      }
      for (const std::string_view name : unreadable) {
        EXPECT_EQ(Bytes(fmt::format("{}.unreadable-1", name)), before.at(std::string(name))) << name;
        EXPECT_FALSE(fs::exists(File(fmt::format("{}.damaged-1", name)))) << name;
      }
    }
    for (const auto& [name, bytes] : before) {
      if (standIn == 0) EXPECT_EQ(Bytes(name), bytes) << name;
    }
    for (const auto& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry);
  }
}

// Whatever stands at one of the three names, the start neither waits on it nor reads it, the copy in use is the newest
// regular one, the first write sets aside what it could not use and writes nothing through a link.
TEST_F(ArchiveFilesTest, ACopyThatIsNoRegularFileIsDamageAndNeverWrittenThrough) {
  const Engine::HangBound bound;
  const TemporaryFolder outside;
  const fs::path target = outside.Path() / "target";
  struct Place {
    std::string_view name;
    ArchiveStatus status;
    std::int64_t year;
  };
  const Place places[] = {{ArchiveFiles::kMainName, ArchiveStatus::Recovered, 1},
                          {ArchiveFiles::kTemporaryName, ArchiveStatus::Loaded, 2},
                          {ArchiveFiles::kBackupName, ArchiveStatus::Loaded, 2}};
  // Deriving a key is slow on purpose, so the two years are written once and each case starts from their bytes.
  StartWithYears(2);
  const std::string main = Bytes(ArchiveFiles::kMainName);
  const std::string backup = Bytes(ArchiveFiles::kBackupName);
  for (const Place& place : places) {
    for (const Engine::OddFile& odd : Engine::OddFiles()) {
      SCOPED_TRACE(fmt::format("{} at {}", odd.kind, place.name));
      for (const auto& entry : fs::directory_iterator(folder_.Path())) fs::remove_all(entry);
      disk_.Write(File(ArchiveFiles::kMainName), main);
      disk_.Write(File(ArchiveFiles::kBackupName), backup);
      fs::remove_all(target);
      fs::remove(File(place.name));
      odd.make(File(place.name), target);
      const auto targetStatus = fs::symlink_status(target).type();

      auto files = ArchiveFiles(folder_.Path(), kPassword);
      const auto loaded = files.Load();
      EXPECT_EQ(loaded.status, place.status);
      EXPECT_EQ(loaded.records.Find("year")->AsInteger(), place.year);
      files.Write(State(3));
      const auto written = Load();
      EXPECT_EQ(written.status, ArchiveStatus::Loaded);
      EXPECT_EQ(written.records.Find("year")->AsInteger(), 3);
      for (const auto name : {ArchiveFiles::kMainName, ArchiveFiles::kBackupName}) {
        EXPECT_EQ(fs::symlink_status(File(name)).type(), fs::file_type::regular) << name;
      }
      EXPECT_EQ(fs::symlink_status(target).type(), targetStatus);
      if (odd.isLinkToAFile) EXPECT_EQ(Engine::ReadRegularFile(target, 100), "outside");
    }
  }

  // With no backup beside it, an unusable main file is a lost account, which the player decides on.
  StartWithYears(1);
  fs::remove(File(ArchiveFiles::kMainName));
  fs::create_directory(File(ArchiveFiles::kMainName));
  EXPECT_EQ(Load().status, ArchiveStatus::Lost);
}

// Whatever comes to stand at one of the three names while the game runs, the next write sets it aside if it would stop
// the write, writes nothing through a link, and lands.
TEST_F(ArchiveFilesTest, WhatComesToStandAtANameWhileTheGameRunsNeverStopsTheNextWrite) {
  const Engine::HangBound bound;
  const TemporaryFolder outside;
  const fs::path target = outside.Path() / "target";
  StartWithYears(2);
  const std::string main = Bytes(ArchiveFiles::kMainName);
  const std::string backup = Bytes(ArchiveFiles::kBackupName);
  for (const auto name : {ArchiveFiles::kMainName, ArchiveFiles::kTemporaryName, ArchiveFiles::kBackupName}) {
    for (const Engine::OddFile& odd : Engine::OddFiles()) {
      SCOPED_TRACE(fmt::format("{} at {}", odd.kind, name));
      for (const auto& entry : fs::directory_iterator(folder_.Path())) fs::remove_all(entry);
      disk_.Write(File(ArchiveFiles::kMainName), main);
      disk_.Write(File(ArchiveFiles::kBackupName), backup);
      fs::remove_all(target);
      auto files = Opened();
      fs::remove(File(name));
      odd.make(File(name), target);
      const auto targetStatus = fs::symlink_status(target).type();

      EXPECT_TRUE(TryWrite(files, 3));
      const auto written = Load();
      EXPECT_EQ(written.status, ArchiveStatus::Loaded);
      EXPECT_EQ(written.records.Find("year")->AsInteger(), 3);
      EXPECT_TRUE(TryWrite(files, 4));
      EXPECT_EQ(SavedYear(), 4);
      EXPECT_EQ(fs::symlink_status(target).type(), targetStatus);
      if (odd.isLinkToAFile) EXPECT_EQ(Engine::ReadRegularFile(target, 100), "outside");
    }
  }
}

// A write that stopped after its temporary file was whole, at any of its renames, is the newest state of the account:
// the next start takes it, though the main file beside it reads well, and its first write keeps it as the backup.
TEST_F(ArchiveFilesTest, AWholeWriteThatStoppedShortOfItsRenamesIsTakenByTheNextStart) {
  // The operations of a write after its bytes: their sync, the main file to the backup, the temporary file to the main,
  // the folder's sync.
  for (const int failAt : {1, 2, 3, 4}) {
    SCOPED_TRACE(fmt::format("failing operation {}", failAt));
    StartWithYears(2);
    auto files = Opened(std::make_shared<FailingDisk>(failAt));
    EXPECT_FALSE(TryWrite(files, 3));
    const auto loaded = Load();
    EXPECT_EQ(loaded.status, ArchiveStatus::Loaded);
    EXPECT_EQ(loaded.records.Find("year")->AsInteger(), 3);

    Opened().Write(State(4));
    EXPECT_EQ(SavedYear(), 4);
    fs::remove(File(ArchiveFiles::kMainName));
    EXPECT_EQ(SavedYear(), 3);
  }
}

// Each copy set aside is logged with the reason. Damage at every start would pile copies up, so only the newest few of
// each name are kept; a folder, which the game never makes, is never removed.
TEST_F(ArchiveFilesTest, EachCopySetAsideIsLoggedWithItsReasonAndOnlyTheNewestFewAreKept) {
  Engine::LogWatch log;
  StartWithYears(2);
  fs::create_directory(File(ArchiveFiles::kTemporaryName));
  const int starts = 6;
  for (int start = 1; start <= starts; ++start) {
    SCOPED_TRACE(start);
    const bool sealed = start == starts;
    disk_.Write(File(ArchiveFiles::kMainName),
                sealed ? ArchiveCipher(kPassword).Seal("[1]") : fmt::format("rubbish {}", start));
    ArchiveFiles files(folder_.Path(), kPassword);
    EXPECT_EQ(files.Load().status, ArchiveStatus::Recovered);
    files.Write(State(10 + start));
    const std::string why = sealed ? "it holds no archive this game can read: the archive is no JSON object"
                                   : "it is damaged, or was sealed under another password";
    EXPECT_EQ(log.TakeWarnings(fmt::format("archive.sav is set aside as archive.sav.damaged-{}: {}", start, why)), 1);
    EXPECT_EQ(log.TakeWarnings("archive.tmp is set aside as archive.tmp.damaged-1: "), start == 1 ? 1 : 0);
  }
  for (int copy = 1; copy <= starts; ++copy) {
    const bool kept = copy > starts - static_cast<int>(Engine::kKeptAside);
    EXPECT_EQ(fs::exists(File(fmt::format("archive.sav.damaged-{}", copy))), kept) << copy;
  }
  EXPECT_EQ(Bytes("archive.sav.damaged-5"), "rubbish 5");
  EXPECT_TRUE(fs::is_directory(File("archive.tmp.damaged-1")));
  EXPECT_EQ(SavedYear(), 10 + starts);
}

TEST_F(ArchiveFilesTest, AWrongPasswordTouchesNothingAndANewAccountKeepsTheOldFiles) {
  StartWithYears(2);
  const std::string main = Bytes(ArchiveFiles::kMainName);
  const std::string backup = Bytes(ArchiveFiles::kBackupName);
  EXPECT_THAT(main, Not(HasSubstr("year")));

  ArchiveFiles stranger(folder_.Path(), "wrong");
  EXPECT_EQ(stranger.Load().status, ArchiveStatus::Lost);
  EXPECT_EQ(SavedYear(), 2);

  stranger.Write(State(7));
  stranger.Write(State(8));
  EXPECT_EQ(Bytes("archive.sav.damaged-1"), main);
  EXPECT_EQ(Bytes("archive.bak.damaged-1"), backup);
}

// A kill between a write's two renames leaves the newest state only in the temporary file.
TEST_F(ArchiveFilesTest, ANewAccountKeepsANewestTemporaryFileItCannotRead) {
  StartWithYears(1);
  disk_.Write(File(ArchiveFiles::kTemporaryName), Bytes(ArchiveFiles::kMainName));
  fs::rename(File(ArchiveFiles::kMainName), File(ArchiveFiles::kBackupName));
  const std::string newest = Bytes(ArchiveFiles::kTemporaryName);

  ArchiveFiles stranger(folder_.Path(), "wrong");
  EXPECT_EQ(stranger.Load().status, ArchiveStatus::Lost);
  stranger.Write(State(7));
  EXPECT_EQ(Bytes("archive.tmp.damaged-1"), newest);

  // A first write torn by a kill is no lost account, and its remains are kept as well.
  for (const auto& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry);
  disk_.Write(File(ArchiveFiles::kTemporaryName), newest.substr(0, 100));
  auto files = Opened();
  EXPECT_EQ(Load().status, ArchiveStatus::New);
  files.Write(State(1));
  EXPECT_EQ(SavedYear(), 1);
  EXPECT_EQ(Bytes("archive.tmp.damaged-1"), newest.substr(0, 100));
}

TEST_F(ArchiveFilesTest, TheWriterReportsAFailureAndEndsOnTheNewestState) {
  {
    ArchiveWriter writer(Opened(std::make_shared<FailingDisk>(0)));
    writer.Submit(State(1));
    writer.WaitUntilIdle();
    EXPECT_THAT(writer.TakeOutcome().value().error, HasSubstr("No space"));
    for (int year = 2; year <= 50; ++year) writer.Submit(State(year));
  }
  EXPECT_EQ(SavedYear(), 50);
}

TEST_F(ArchiveFilesTest, AFolderServesOneGameAtATime) {
  std::optional<FolderLock> first(File("UserData"));
  EXPECT_THAT([&] { FolderLock second(File("UserData")); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already using")));
  first.reset();
  EXPECT_NO_THROW(FolderLock{File("UserData")});
}

}  // namespace
}  // namespace Tavix
