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

}  // namespace
}  // namespace Game
