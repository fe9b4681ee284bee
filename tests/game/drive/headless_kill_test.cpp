#include <gmock/gmock.h>

#include "engine/prefs/preferences.h"
#include "game/state/bag/item_helper.h"
#include "storage/archive/archive_files.h"
#include "storage/archive/file_system.h"
#include "support/game_test.h"

namespace Game {
namespace {

constexpr int kLingYu = 10008;
constexpr const char* kSetting = "DeviceSettingLeftUnsaved";

class HeadlessKillTest : public GameTest {
 protected:
  std::optional<std::string> Bytes(std::string_view name) { return FileSystem().Read(SaveFolder() / name); }
};

// A kill between two frames leaves the disk as it was: the write that the last frame asked for has not landed, and
// nothing that is torn down saves anything. A quit saves it all.
TEST_F(HeadlessKillTest, LeavesOnlyWhatHadReachedTheDisk) {
  // This is the harness's own kill, which no real one can play: a real kill leaves the files of another process, whose
  // last write was cut short on its way (as the next test shows), not the very bytes that this one wrote.
  if (RealKill::IsOn()) GTEST_SKIP() << "a real kill leaves the write on its way, which this kill never begins";
  StepSeconds(1);
  const int before = ItemHelper::GetCount(kLingYu);
  const auto saved = Bytes(ArchiveFiles::kMainName);
  ASSERT_TRUE(saved);

  ItemHelper::AddItem(kLingYu, 7);
  Preferences::SetInt(kSetting, 1);
  Step();
  Kill();
  EXPECT_EQ(Bytes(ArchiveFiles::kMainName), saved);
  EXPECT_FALSE(Bytes(ArchiveFiles::kTemporaryName));
  Boot();
  EXPECT_EQ(ItemHelper::GetCount(kLingYu), before);
  EXPECT_FALSE(Preferences::HasKey(kSetting));

  ItemHelper::AddItem(kLingYu, 7);
  Step(2);
  RestartAsIfKilled();
  EXPECT_EQ(ItemHelper::GetCount(kLingYu), before + 7) << "landed in the frame after";

  ItemHelper::AddItem(kLingYu, 7);
  Preferences::SetInt(kSetting, 1);
  Restart();
  EXPECT_EQ(ItemHelper::GetCount(kLingYu), before + 14);
  EXPECT_TRUE(Preferences::HasKey(kSetting));
}

// With real kills, the process dies while the write that its last frame began is on the way: the new copy is left cut
// short, and the next start reads the one before.
TEST_F(HeadlessKillTest, ARealKillCutsShortTheWriteOnTheWay) {
  if (!RealKill::IsOn() && !RealKill::VictimFolder())
    GTEST_SKIP() << "the harness's own kill fails the write before it begins";
  StepSeconds(1);
  const int before = ItemHelper::GetCount(kLingYu);
  ItemHelper::AddItem(kLingYu, 7);
  Step();
  Kill();
  const auto saved = Bytes(ArchiveFiles::kMainName);
  const auto cutShort = Bytes(ArchiveFiles::kTemporaryName);
  ASSERT_TRUE(saved && cutShort);
  EXPECT_FALSE(cutShort->empty());
  EXPECT_LT(cutShort->size(), saved->size() * 3 / 4);
  Boot();
  EXPECT_EQ(ItemHelper::GetCount(kLingYu), before);
}

// A quit on a disk that does not answer gives up its write and ends as a kill, which passes the hook as every kill
// does.
TEST_F(HeadlessKillTest, AQuitOnAStoppedDiskIsAKillThatPassesTheHook) {
  if (RealKill::IsOn()) GTEST_SKIP() << "its own hook counts the kills in place of the one that plays them for real";
  int kills = 0;
  HeadlessGame::SetKillHook([&kills](HeadlessGame&, const std::function<void()>& harnessKill) {
    ++kills;
    harnessKill();
  });
  const std::shared_ptr<void> restore(nullptr, [](void*) { PlayKillsAsTheTestsDo(); });
  StepSeconds(1);
  StopDisk();
  Quit();
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(log.TakeWarnings("disk is slow"), 1);
  AnswerDisk();
  Boot();
  Quit();
  EXPECT_EQ(kills, 1);
}

}  // namespace
}  // namespace Game
