// A start that cannot go on as asked still opens its screen, and says in the player's words what is wrong, where, and
// what to do. Nothing on disk is changed by it; where an older copy can stand in for a save that cannot be read, the
// player may take it, and the unreadable one is kept aside as it was.
#include "game/boot/start_failure.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <map>

#include "engine/fs/regular_file.h"
#include "game/state/bag/item_helper.h"
#include "storage/archive/archive_files.h"
#include "storage/archive/folder_lock.h"
#include "support/game_test.h"
#include "support/odd_files.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr int kStone = 10003;

class StartFailureTest : public GameTest {
 protected:
  // Launches, and answers the texts of the failure on the loading screen after checking that it is one.
  void ExpectRefusedStart(std::initializer_list<std::string_view> texts) {
    Launch();
    EXPECT_FALSE(WaitUntilStarted());
    Step();
    EXPECT_TRUE(Shows("无法启动"));
    for (const std::string_view text : texts) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_EQ(log.TakeErrors("cannot start"), 1);
    ClickText("退出游戏");
    EXPECT_TRUE(Application::IsQuitRequested());
    Quit();
  }

  std::string Bytes(const fs::path& file) { return ReadRegularFile(file, FileSystem::kMostBytes).value_or("(none)"); }

  TemporaryFolder outside_;
};

// The player may not read the save itself; what else is in the folder reads as usual.
struct UnreadableMainDisk : FileSystem {
  std::optional<std::string> Read(const fs::path& file) override {
    if (file.filename() == ArchiveFiles::kMainName) throw std::system_error(EACCES, std::generic_category(), file);
    return FileSystem::Read(file);
  }
};

TEST_F(StartFailureTest, WhatStandsInTheWayOfTheSaveFolderIsNamedAndLeftAlone) {
  const HangBound bound(300);
  const int owned = ItemHelper::AddItem(kStone, 20)->LeftNum;
  Quit();
  const fs::path ownData = options.dataDir;
  const fs::path file = outside_.Path() / "file";
  const fs::path pipe = outside_.Path() / "pipe";
  const struct {
    std::string_view kind;
    fs::path dataDir;  // as given on the command line
    fs::path odd;      // what is put where a folder should be, if anything
    std::function<void(const fs::path&)> make;
    std::string_view said;
  } cases[] = {
      {"the save folder is a file", ownData, ownData / "UserData", [](const fs::path& at) { std::ofstream(at) << "x"; },
       "是一个文件，不是文件夹"},
      {"the save folder is a pipe", ownData, ownData / "UserData",
       [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }, "是一个管道"},
      {"the save folder is a dangling link", ownData, ownData / "UserData",
       [this](const fs::path& at) { fs::create_symlink(outside_.Path() / "nowhere", at); }, "指向的位置不存在"},
      {"the data folder is a file", file, file, [](const fs::path& at) { std::ofstream(at) << "x"; },
       "是一个文件，不是文件夹"},
      {"the data folder is a pipe", pipe, pipe, [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }, "是一个管道"},
      {"the data folder is a device", "/dev/null", {}, {}, "是一个设备"},
  };
  for (const auto& odd : cases) {
    SCOPED_TRACE(odd.kind);
    fs::rename(ownData / "UserData", outside_.Path() / "saved");
    if (odd.make) odd.make(odd.odd);
    const auto before = fs::symlink_status(odd.odd.empty() ? odd.dataDir : odd.odd).type();
    options.dataDir = odd.dataDir;
    ExpectRefusedStart({odd.said, (odd.odd.empty() ? odd.dataDir : odd.odd).string(), "--data-dir"});
    EXPECT_EQ(fs::symlink_status(odd.odd.empty() ? odd.dataDir : odd.odd).type(), before);
    if (before == fs::file_type::regular) EXPECT_EQ(Bytes(odd.odd), "x");
    if (!odd.odd.empty()) fs::remove(odd.odd);
    fs::rename(outside_.Path() / "saved", ownData / "UserData");
  }
  options.dataDir = ownData;
  Boot();
  EXPECT_EQ(ItemHelper::GetCount(kStone), owned);
}

TEST_F(StartFailureTest, ASecondGameOnTheSameFolderIsToldSo) {
  Quit();
  const auto saved = Bytes(SaveFolder() / ArchiveFiles::kMainName);
  {
    const FolderLock first(SaveFolder());
    ExpectRefusedStart({"游戏已在运行", SaveFolder().string(), "关闭"});
  }
  EXPECT_EQ(Bytes(SaveFolder() / ArchiveFiles::kMainName), saved);
  Boot();
}

// A folder may be named anything, tags included, and the panel shows its name as it is.
TEST_F(StartFailureTest, APathIsShownAsItIsNamedTagsAndAll) {
  Quit();
  const fs::path own = options.dataDir;
  options.dataDir = outside_.Path() / "<color=#FF4343><b>存档</b>";
  fs::create_directories(SaveFolder());
  {
    const FolderLock first(SaveFolder());
    ExpectRefusedStart({SaveFolder().string()});
  }
  options.dataDir = own;
}

// What the game finds out of a refusal of the system, where these tests cannot make one happen.
TEST_F(StartFailureTest, AFolderThatMayNotBeUsedSaysWhy) {
  const fs::path folder = options.dataDir / "UserData";
  const fs::path missing = options.dataDir / "new" / "UserData";
  const struct {
    fs::path folder;
    std::errc code;
    std::string_view said;
  } refusals[] = {
      {folder, std::errc::permission_denied, "没有权限读写存档文件夹"},
      {missing, std::errc::permission_denied, "没有权限在文件夹"},
      {missing, std::errc::read_only_file_system, "只读的磁盘上，无法在其中创建"},
      {folder, std::errc::read_only_file_system, "在只读的磁盘上"},
  };
  for (const auto& refusal : refusals) {
    const std::string text = DescribeStartFailure(
        UnusableFolderError(refusal.folder, std::system_error(std::make_error_code(refusal.code))));
    EXPECT_THAT(text, HasSubstr(refusal.said));
    EXPECT_THAT(text, HasSubstr(refusal.folder.string()));
    EXPECT_THAT(text, HasSubstr("--data-dir"));
  }
}

// Whatever stops a start, the panel says why in the player's words. The error's own line, often a library's English,
// is the log's; a failure the game did not foresee says so, and where its details are.
TEST_F(StartFailureTest, EveryReasonIsInThePlayersWordsAndTheErrorsOwnLineIsLogged) {
  const fs::path folder = options.dataDir / "UserData";
  const fs::path main = folder / ArchiveFiles::kMainName;
  const fs::path settings = options.dataDir / "settings.yaml";
  // A code that the game has no words of its own for.
  const std::system_error cause(std::make_error_code(std::errc::too_many_links), "the library's words");
  const struct {
    std::string_view failure;
    std::string text;
    std::string_view said;
  } failures[] = {
      {"another game on the folder", DescribeStartFailure(FolderInUseError(folder)), "游戏已在运行"},
      {"a folder refused for a reason of its own", DescribeStartFailure(UnusableFolderError(folder, cause)),
       "无法使用存档文件夹"},
      {"a save that cannot be read for a reason of its own",
       DescribeStartFailure(UnreadableCopyError(main, cause, false)), "详见控制台的日志"},
      {"settings that do not read", DescribeRefusedSettings(settings, std::runtime_error("the library's words")),
       "控制台的日志"},
      {"a failure nobody foresaw", DescribeStartFailure(std::runtime_error("the library's words")), "没有预料到"},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.failure);
    EXPECT_THAT(failure.text, HasSubstr(failure.said));
    std::string words = failure.text;
    for (const std::string& named :
         {main.string(), settings.string(), folder.string(), std::string("--data-dir"), std::string("--settings")}) {
      for (auto at = words.find(named); at != std::string::npos; at = words.find(named)) words.erase(at, named.size());
    }
    EXPECT_FALSE(std::ranges::any_of(words, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        << failure.text;
  }
}

void ThrowAsALibraryWould(cfg::Tables& /*tables*/) {
  throw std::runtime_error("basic_filebuf::underflow error reading the file: Input/output error");
}

TEST_F(StartFailureTest, AFailureNobodyForesawIsSaidInThePlayersWordsAndLoggedInTheLibrarys) {
  Quit();
  options.patchTables.Add(&ThrowAsALibraryWould);
  Launch();
  EXPECT_FALSE(WaitUntilStarted());
  Step();
  EXPECT_TRUE(Shows("无法启动"));
  EXPECT_TRUE(Shows("游戏遇到了没有预料到的问题，无法启动。"));
  EXPECT_TRUE(Shows("详细情况已写入控制台的日志。"));
  EXPECT_FALSE(Shows("basic_filebuf"));
  EXPECT_EQ(log.TakeErrors("The game cannot start: basic_filebuf::underflow"), 1);
  ClickText("退出游戏");
  Quit();
  options.patchTables.Remove(&ThrowAsALibraryWould);
  Boot();
}

// Every name under a folder, with what stands there: its kind, its mode, and a file's bytes or a link's target.
std::map<std::string, std::string> TreeOf(const fs::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::file_status status = entry.symlink_status();
    std::string what = fmt::format("{} {:o}", static_cast<int>(status.type()), static_cast<int>(status.permissions()));
    if (status.type() == fs::file_type::regular) what += " " + ReadRegularFile(entry.path(), 100 << 20).value();
    if (status.type() == fs::file_type::symlink) what += " -> " + fs::read_symlink(entry.path()).string();
    tree.emplace(fs::relative(entry.path(), root).string(), std::move(what));
  }
  return tree;
}

// Whatever stops a start, and however the player then leaves it, the data folder is left byte for byte as it was: the
// preferences are neither set aside nor written, even where the only thing read of them is the button's sound.
TEST_F(StartFailureTest, ARefusedStartLeavesTheDataFolderAsItWasHoweverItIsLeft) {
  const HangBound bound(600);
  Restart();  // so that the backup holds the account too
  Quit();
  const fs::path preferences = options.dataDir / "preferences.json";
  const fs::path good = outside_.Path() / "good";
  fs::copy(SaveFolder(), good, fs::copy_options::recursive);
  const fs::path badFile = outside_.Path() / "bad";
  std::ofstream(badFile) << "rubbish";
  const auto rubbish = [this](std::string_view name) { FileSystem().Write(SaveFolder() / name, "rubbish"); };
  std::optional<FolderLock> lock;
  const struct {
    std::string_view kind;
    std::function<void()> make;
    std::string_view said;
    bool isPanel = true;  // or a question the player declines
  } refusals[] = {
      {"another game holds the folder", [&] { lock.emplace(SaveFolder()); }, "游戏已在运行"},
      {"the save folder is a file",
       [&] {
         fs::remove_all(SaveFolder());
         std::ofstream(SaveFolder()) << "x";
       },
       "不是文件夹"},
      {"the save cannot be read and no copy can stand in",
       [&] {
         rubbish(ArchiveFiles::kBackupName);
         options.disk = std::make_shared<UnreadableMainDisk>();
       },
       "没有读取权限"},
      {"the pack is no pack", [&] { options.pack = badFile; }, "无法启动"},
      {"the settings are no settings", [&] { options.settings = badFile; }, "设置文件"},
      {"the player will not let the backup stand in", [&] { options.disk = std::make_shared<UnreadableMainDisk>(); },
       "改用备份", false},
      {"the player will not start afresh from a damaged save",
       [&] {
         rubbish(ArchiveFiles::kMainName);
         rubbish(ArchiveFiles::kBackupName);
       },
       "从头开始", false},
  };
  enum class Leaving { ByTheButton, ByClosingTheWindow, ByAKill };
  for (const auto& refusal : refusals) {
    for (const bool damagedPreferences : {true, false}) {
      for (const Leaving leaving : {Leaving::ByTheButton, Leaving::ByClosingTheWindow, Leaving::ByAKill}) {
        SCOPED_TRACE(fmt::format("{}, preferences {}, leaving {}", refusal.kind,
                                 damagedPreferences ? "damaged" : "absent", static_cast<int>(leaving)));
        fs::remove_all(SaveFolder());
        fs::copy(good, SaveFolder(), fs::copy_options::recursive);
        if (damagedPreferences) {
          std::ofstream(preferences) << R"({"SFXMute": 0, "BGMVol": )";
        } else {
          fs::remove(preferences);
        }
        refusal.make();
        const auto before = TreeOf(options.dataDir);

        Launch();
        ASSERT_TRUE(WaitUntil([&] { return Shows(refusal.said); }));
        if (refusal.isPanel) {
          EXPECT_TRUE(Shows("无法启动"));
          EXPECT_EQ(log.TakeErrors("cannot start"), 1);
        }
        log.TakeWarnings("older copy could stand in");
        if (leaving == Leaving::ByTheButton) ClickText("退出游戏");
        leaving == Leaving::ByAKill ? Kill() : Quit();
        EXPECT_EQ(TreeOf(options.dataDir), before);
        // Nothing of them is needed to say why, so they are not even read. A question's button sounds as they say.
        const bool wereRead = !refusal.isPanel && leaving == Leaving::ByTheButton;
        EXPECT_EQ(log.TakeWarnings("preferences"), wereRead && damagedPreferences ? 1 : 0);

        lock.reset();
        options.disk = nullptr;
        options.pack.clear();
        options.settings.clear();
      }
    }
  }
  fs::remove_all(SaveFolder());
  fs::copy(good, SaveFolder(), fs::copy_options::recursive);
  Boot();
}

// A data folder that the player may not look inside hides whether the save folder is there: the panel says that the
// folder cannot be read, not that a folder cannot be made in it. Root sees inside every folder, so the folder is tried
// by a child that has become another user.
TEST(StartFailureOfAHiddenFolder, SaysThatTheFolderCannotBeRead) {
  const TemporaryFolder outside;
  fs::permissions(outside.Path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  const fs::path data = outside.Path() / "data";
  fs::create_directories(data / "UserData");
  fs::permissions(data, fs::perms::none);
  int said[2];
  ASSERT_EQ(pipe(said), 0);
  constexpr int kNoOtherUser = 3;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      _exit(kNoOtherUser);
    }
    std::string text = "the folder could be used";
    try {
      const FolderLock lock(data / "UserData");
    } catch (const std::exception& error) {
      text = DescribeStartFailure(error);
    }
    const bool isWritten = write(said[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(isWritten ? 0 : 1);
  }
  close(said[1]);
  std::string text;
  std::array<char, 4096> buffer{};
  for (ssize_t got = 0; (got = read(said[0], buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), got);
  close(said[0]);
  int status = 0;
  waitpid(child, &status, 0);
  fs::permissions(data, fs::perms::owner_all);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoOtherUser) GTEST_SKIP() << "cannot become another user";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_THAT(text, HasSubstr(fmt::format("没有权限读取文件夹 {}", data.string())));
  EXPECT_THAT(text, HasSubstr((data / "UserData").string()));
  EXPECT_THAT(text, HasSubstr("--data-dir"));
  EXPECT_THAT(text, Not(HasSubstr("创建")));
}

// With no home folder the game still opens its window, and says in the player's words how to give it a folder.
TEST(StartFailureWithNoDataFolder, SaysHowToGiveOne) {
  const Runtime runtime({.stepped = true});
  const GameEntry entry{GameOptions{}};
  ASSERT_TRUE(entry.Failure());
  EXPECT_THAT(*entry.Failure(), HasSubstr("找不到存放存档的文件夹"));
  EXPECT_THAT(*entry.Failure(), HasSubstr("--data-dir"));
}

TEST_F(StartFailureTest, AnUnreadableSaveIsNeverReplacedAndItsBackupMayStandIn) {
  const int owned = ItemHelper::AddItem(kStone, 20)->LeftNum;
  Restart();  // so that the backup holds it too
  Quit();
  const fs::path main = SaveFolder() / ArchiveFiles::kMainName;
  const auto saved = Bytes(main);
  options.disk = std::make_shared<UnreadableMainDisk>();

  Launch();
  ASSERT_TRUE(WaitUntil([this] { return Shows("无法读取存档"); }));
  EXPECT_TRUE(Shows(main.string()));
  EXPECT_EQ(log.TakeWarnings("older copy could stand in"), 1);
  ClickText("退出游戏");
  Quit();
  EXPECT_EQ(Bytes(main), saved);
  EXPECT_FALSE(IsAnythingAt(SaveFolder() / "archive.sav.unreadable-1"));

  Launch();
  ASSERT_TRUE(WaitUntil([this] { return Shows("无法读取存档"); }));
  EXPECT_EQ(log.TakeWarnings("older copy could stand in"), 1);
  ClickText("改用备份");
  ASSERT_TRUE(WaitUntilStarted());
  EXPECT_TRUE(Shows("存档文件无法读取"));
  EXPECT_FALSE(Shows("损坏或丢失"));
  ClickText("确定");
  EXPECT_EQ(ItemHelper::GetCount(kStone), owned);
  Quit();
  EXPECT_EQ(Bytes(SaveFolder() / "archive.sav.unreadable-1"), saved);

  options.disk = nullptr;
  Boot();
  EXPECT_FALSE(Shows("存档已恢复"));
  EXPECT_EQ(ItemHelper::GetCount(kStone), owned);
}

TEST_F(StartFailureTest, AnUnreadableSaveWithNoGoodCopyStopsTheStartAndIsLeftAsItWas) {
  Quit();
  const fs::path main = SaveFolder() / ArchiveFiles::kMainName;
  const auto saved = Bytes(main);
  FileSystem().Write(SaveFolder() / ArchiveFiles::kBackupName, "rubbish");
  options.disk = std::make_shared<UnreadableMainDisk>();
  ExpectRefusedStart({"无法读取", "没有读取权限", main.string()});
  EXPECT_EQ(Bytes(main), saved);
  EXPECT_EQ(Bytes(SaveFolder() / ArchiveFiles::kBackupName), "rubbish");
  options.disk = nullptr;
  Boot();
}

}  // namespace
}  // namespace Game
