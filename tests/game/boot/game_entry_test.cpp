#include "drive/saved_json.h"
#include "engine/core/frame_loop.h"
#include "framework/utils/security/aes.h"
#include "game/boot/game_settings.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"
#include "storage/archive/archive_files.h"
#include "storage/storage_manager.h"
#include "support/game_test.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

using testing::HasSubstr;

constexpr int kCost = 10003;
constexpr int kReward = kVoucherItemId;

class GameEntryTest : public GameTest {
 protected:
  void Damage(std::string_view name) { disk.Write(SaveFolder() / name, "rubbish"); }
  void UseSettings(std::string_view yaml) {
    options.settings = options.dataDir / "settings.yaml";
    disk.Write(options.settings, yaml);
  }
  // Charges, and ShowGains credits, in the same frame; the dialog comes once that has landed.
  void Trade() {
    ASSERT_TRUE(ItemHelper::UseItem(kCost, 1));
    ShowGains({.items = {{kReward, 1}}});
  }
  static int Wealth() { return ItemHelper::GetCount(kCost) + ItemHelper::GetCount(kReward); }

  FileSystem disk;
};

TEST_F(GameEntryTest, ACostIsNeverSavedWithoutItsReward) {
  ItemHelper::AddItem(kCost, 20);
  Step(2);
  const int wealth = Wealth();
  for (int frames = 0; frames < 5; ++frames) {
    Trade();
    Step(frames);
    RestartAsIfKilled();
    EXPECT_EQ(Wealth(), wealth) << frames;
  }
  const int rewards = ItemHelper::GetCount(kReward);
  Trade();
  Restart();
  EXPECT_EQ(ItemHelper::GetCount(kReward), rewards + 1);
  EXPECT_EQ(Wealth(), wealth);
}

// Waits for the disk that overlap share one 正在保存…, which goes once the last of them has ended, however each ends: a
// wait whose coroutine is destroyed before its write lands takes its share of the screen with it.
TEST_F(GameEntryTest, SavingIsSaidWhileAnyWaitForTheDiskLastsAndNoLonger) {
  const auto isSaying = [this] { return Shows("正在保存…"); };
  Step(2);
  StopDisk();
  const Task<> first = StorageManager::Keep();
  StepSeconds(1);
  const Task<> second = StorageManager::Keep();
  StepSeconds(1);
  EXPECT_TRUE(isSaying());
  first.Cancel();
  StepSeconds(1);
  EXPECT_TRUE(isSaying());
  AnswerDisk();
  EXPECT_TRUE(WaitUntil([&] { return second.HasSucceeded(); }));
  EXPECT_TRUE(WaitUntil([&] { return !isSaying(); }));

  StopDisk();
  const Task<> alone = StorageManager::Keep();
  StepSeconds(1);
  EXPECT_TRUE(isSaying());
  alone.Cancel();
  EXPECT_TRUE(WaitUntil([&] { return !isSaying(); }));
  AnswerDisk();
}

TEST_F(GameEntryTest, ADamagedSaveFallsBackToItsCopyAndSaysSo) {
  const int owned = ItemHelper::AddItem(kCost, 20)->LeftNum;
  SaveNow();
  Quit();
  Damage(ArchiveFiles::kMainName);
  Boot();
  EXPECT_TRUE(Shows("存档已恢复"));
  EXPECT_EQ(ItemHelper::GetCount(kCost), owned);
}

TEST_F(GameEntryTest, WithNoGoodCopyThePlayerDecides) {
  const int owned = ItemHelper::AddItem(kCost, 20)->LeftNum;
  Quit();
  UseSettings("archivePassword: mistyped");
  Launch();
  ClickText("退出游戏");
  EXPECT_TRUE(Application::IsQuitRequested());
  Quit();
  EXPECT_THROW(ReadSavedJson(*this), std::runtime_error);

  UseSettings("{}");
  Boot();
  EXPECT_EQ(ItemHelper::GetCount(kCost), owned);
  Quit();

  Damage(ArchiveFiles::kMainName);
  Damage(ArchiveFiles::kBackupName);
  Launch();
  ClickText("从头开始");
  ASSERT_TRUE(WaitUntilStarted());
  EXPECT_EQ(ItemHelper::GetCount(kCost), owned - 20);
  Quit();
  EXPECT_EQ(disk.Read(SaveFolder() / "archive.sav.damaged-1"), "rubbish");
}

// Begun in place of a save that cannot be read, an account takes nothing of the old one, even where a file from before
// the archive still holds a record of it.
TEST_F(GameEntryTest, ANewAccountInPlaceOfALostOneTakesNothingOfIt) {
  const int fresh = ItemHelper::GetCount(kCost);
  ItemHelper::AddItem(kCost, 20);
  const std::string password = GameSettings::Load(options.settings).archivePassword;
  Quit();
  const std::string items = ReadSavedJson(*this).Find("ItemSaveData")->Dump();
  disk.Write(SaveFolder() / "ItemSaveData", std::string(AsText(AES::Encrypt(AsBytes(items), password))));
  Damage(ArchiveFiles::kMainName);
  Damage(ArchiveFiles::kBackupName);
  Launch();
  ClickText("从头开始");
  ASSERT_TRUE(WaitUntilStarted());
  EXPECT_EQ(ItemHelper::GetCount(kCost), fresh);
}

TEST_F(GameEntryTest, ADiskThatRefusesShowsAnAlert) {
  struct ReadOnlyDisk : FileSystem {
    void Write(const std::filesystem::path&, std::string_view) override { throw std::runtime_error("read-only"); }
  };
  options.disk = std::make_shared<ReadOnlyDisk>();
  Restart();
  SaveNow();
  EXPECT_TRUE(WaitUntil([this] { return Shows("无法保存"); }));
}

TEST_F(GameEntryTest, AFailedStartSaysWhyAndLeavesTheSaveAlone) {
  Quit();
  const auto saved = disk.Read(SaveFolder() / ArchiveFiles::kMainName);
  options.pack = options.dataDir / "missing.bytes";
  Launch();
  EXPECT_FALSE(WaitUntilStarted());
  Step();
  EXPECT_TRUE(Shows("missing.bytes"));
  EXPECT_EQ(log.TakeErrors("cannot start"), 1);
  ClickText("退出游戏");
  Quit();
  EXPECT_EQ(disk.Read(SaveFolder() / ArchiveFiles::kMainName), saved);
}

// Between its steps the start waits only for frames to turn, and the window need not keep its pace; but it does while
// the start lingers on the title, and from home on.
TEST_F(GameEntryTest, TheStartHurriesItsFramesOnlyWhereItWaitsForNothingElse) {
  Quit();
  std::vector<std::pair<bool, int>> runs;
  Launch();
  FrameLoop::AddHook(Phase::EndOfFrame, [&runs] {
    const bool hurried = FrameLoop::IsHurried();
    if (runs.empty() || runs.back().first != hurried) runs.emplace_back(hurried, 0);
    ++runs.back().second;
  });
  ASSERT_TRUE(WaitUntilStarted());
  Step(10);
  // Loading the tables, lingering on the title for a second, bringing home up, and playing.
  ASSERT_EQ(runs.size(), 4);
  EXPECT_TRUE(runs[0].first && runs[2].first);
  EXPECT_GE(runs[1].second, 59);
  EXPECT_LE(runs[0].second + runs[2].second, 10);
}

// Nor while it waits for the player: asking about a save that cannot be read, or saying why it cannot start.
TEST_F(GameEntryTest, TheStartKeepsThePaceWhileItWaitsForThePlayer) {
  Quit();
  Damage(ArchiveFiles::kMainName);
  Damage(ArchiveFiles::kBackupName);
  Launch();
  ASSERT_TRUE(WaitUntil([this] { return Shows("从头开始"); }));
  Step(2);
  EXPECT_FALSE(FrameLoop::IsHurried());
  Quit();

  options.pack = options.dataDir / "missing.bytes";
  Launch();
  EXPECT_FALSE(WaitUntilStarted());
  EXPECT_FALSE(FrameLoop::IsHurried());
  EXPECT_EQ(log.TakeErrors("cannot start"), 1);
}

TEST_F(GameEntryTest, QuittingHalfWayThroughTheStartWritesNothing) {
  Quit();
  const auto saved = disk.Read(SaveFolder() / ArchiveFiles::kMainName);
  Launch();
  ASSERT_TRUE(WaitUntil([] { return IArchitecture::Current() != nullptr; }));
  Quit();
  EXPECT_EQ(disk.Read(SaveFolder() / ArchiveFiles::kMainName), saved);
}

TEST_F(GameEntryTest, TheGameStartsWithoutItsBackendAndWaitsForItOnlyWhenAsked) {
  UseSettings("backend: {url: 'http://127.0.0.1:1'}");
  Restart();
  const Task<> check = StaticHelper::checkNetCan();
  StepSeconds(3);
  EXPECT_TRUE(Shows("网络不可用"));
  EXPECT_FALSE(check.IsDone());
  Global<BackendSettings>().url.clear();
  Await(check);
}

TEST_F(GameEntryTest, ASettingsFileChangesOnlyWhatItNames) {
  UseSettings("switches: {pay: false}");
  Restart();
  EXPECT_FALSE(StaticHelper::IsPay());
  EXPECT_TRUE(StaticHelper::BmonthCard());
  EXPECT_TRUE(Await(CloudService::GetNotice("")).info.has_value());

  UseSettings("switches: {paye: false}");
  // The panel says which file in the player's words, and the log where in it.
  EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("控制台的日志")));
  EXPECT_TRUE(Shows("设置文件"));
  EXPECT_FALSE(Shows("unknown key"));
  EXPECT_EQ(log.TakeErrors("settings.yaml:1: unknown key 'paye'"), 1);
}

}  // namespace
}  // namespace Game
