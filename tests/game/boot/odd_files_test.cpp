// Whatever stands where the game reads its files, it starts: it never waits on a pipe or a device, takes a copy that it
// cannot use as damage, refuses a pack that is no file, and tells the player.
#include "support/odd_files.h"

#include "engine/fs/regular_file.h"
#include "engine/prefs/preferences.h"
#include "game/boot/game_settings.h"
#include "game/state/bag/item_helper.h"
#include "storage/archive/archive_files.h"
#include "support/game_test.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

constexpr int kStone = 10003;

class OddFilesTest : public GameTest {
 protected:
  ArchiveFiles Archive() { return {SaveFolder(), GameSettings::Load(options.settings).archivePassword}; }
  void Replace(const fs::path& file, const OddFile& odd) {
    fs::remove_all(target_);
    fs::remove_all(file);
    odd.make(file, target_);
  }

  TemporaryFolder outside_;
  fs::path target_ = outside_.Path() / "target";
};

TEST_F(OddFilesTest, TheArchiveOrThePreferencesBeingNoFileStopNothing) {
  const HangBound bound;
  const int owned = ItemHelper::AddItem(kStone, 20)->LeftNum;
  Restart();
  for (const OddFile& odd : OddFiles()) {
    SCOPED_TRACE(odd.kind);
    Quit();
    Replace(SaveFolder() / ArchiveFiles::kMainName, odd);
    Replace(options.dataDir / "preferences.json", odd);
    Boot();
    EXPECT_TRUE(Shows("存档已恢复"));
    EXPECT_EQ(ItemHelper::GetCount(kStone), owned);
    EXPECT_EQ(log.TakeWarnings("preferences start afresh"), odd.kind == "a dangling link" ? 0 : 1);
    ClickText("确定");
    Restart();
    EXPECT_EQ(ItemHelper::GetCount(kStone), owned);
    EXPECT_FALSE(Shows("存档已恢复"));
  }
}

// A link left where the game writes is replaced by the game's file; what it points to is never written, nor made. The
// start sets aside a link it finds, so the links are also planted once the game runs, where only each write can see
// them.
TEST_F(OddFilesTest, NothingIsWrittenThroughALinkInTheDataFolder) {
  const HangBound bound;
  int owned = ItemHelper::AddItem(kStone, 20)->LeftNum;
  const fs::path nowhere = outside_.Path() / "nowhere";
  const auto plantLinks = [&] {
    fs::remove_all(target_);
    std::ofstream(target_) << "theirs";
    fs::create_symlink(target_, SaveFolder() / ArchiveFiles::kTemporaryName);
    fs::create_symlink(nowhere, options.dataDir / "preferences.json.new");
  };
  for (const bool beforeTheStart : {true, false}) {
    SCOPED_TRACE(beforeTheStart ? "planted before the start" : "planted while the game runs");
    Quit();
    if (beforeTheStart) plantLinks();
    Boot();
    if (!beforeTheStart) plantLinks();
    owned = ItemHelper::AddItem(kStone, 1)->LeftNum;
    Preferences::SetInt("level", owned);
    Restart();
    EXPECT_EQ(ItemHelper::GetCount(kStone), owned);
    EXPECT_EQ(Preferences::GetInt("level"), owned);
    EXPECT_EQ(ReadRegularFile(target_, 100), "theirs");
    EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
  }
}

// A copy that opens and holds a record the game cannot decode is damage, as much as one that does not open.
TEST_F(OddFilesTest, AMainArchiveWithARecordOfTheWrongTypeGivesWayToItsBackup) {
  const std::string_view wrong[] = {
      R"({"ItemDict":{"10003":{}}})",
      R"({"ItemDict":{"10003":1e300}})",
      R"({"ItemDict":[]})",
  };
  const int owned = ItemHelper::AddItem(kStone, 20)->LeftNum;
  for (const std::string_view item : wrong) {
    SCOPED_TRACE(item);
    Quit();
    ArchiveFiles files = Archive();
    auto records = files.Load().records;
    records.Set("ItemSaveData", JsonValue::Parse(item));
    files.Write(records);
    Boot();
    EXPECT_TRUE(Shows("存档已恢复"));
    EXPECT_EQ(ItemHelper::GetCount(kStone), owned);
    ClickText("确定");
  }
  Quit();
  ArchiveFiles files = Archive();
  auto records = files.Load().records;
  records.Set("UserSaveData", JsonValue::Parse(R"({"NextDayUnixTime":"tomorrow"})"));
  files.Write(records);
  files.Write(records);
  Launch();
  ClickText("退出游戏");
}

TEST_F(OddFilesTest, APackThatIsNoFileIsRefusedAtOnce) {
  const HangBound bound;
  for (const OddFile& odd : OddFiles()) {
    if (odd.isLinkToAFile || odd.kind == "a dangling link") continue;
    SCOPED_TRACE(odd.kind);
    Quit();
    options.pack = options.dataDir / "odd.bytes";
    Replace(options.pack, odd);
    const BytesRead read;
    Launch();
    EXPECT_FALSE(WaitUntilStarted());
    Step();
    EXPECT_TRUE(Shows("无法读取"));
    EXPECT_LT(read.Since(), BytesRead::kFew);
    EXPECT_EQ(log.TakeErrors("cannot start"), 1);
    ClickText("退出游戏");
  }
  Quit();
  options.pack.clear();
  Boot();
}

}  // namespace
}  // namespace Game
