#include "game/mall/lucky/lucky_system.h"

#include "engine/format/arithmetic.h"
#include "engine/prefs/preferences.h"
#include "framework/utils/time_util.h"
#include "game/boot/game_settings.h"
#include "mall_test.h"
#include "storage/archive/archive_files.h"
#include "storage/archive/file_system.h"

namespace Game {
namespace {

using enum LuckyDrawResult;

class LuckySystemTest : public MallTest {
 protected:
  static constexpr int kTicket = 900, kCommon = 901, kFine = 902, kRare = 903, kPromised = 904;

  LuckySystemTest() {
    UseTables(R"(
      Item: [{ID: 900}, {ID: 901, Quality: B}, {ID: 902, Quality: S}, {ID: 903, Quality: SS}, {ID: 904, Quality: SS}]
      Pool:
        - {for: {n: 1..2}, ID: n, OneCost: {900: 1}, TenCost: {900: 10}, HundredCost: {900: 100}, OneCost2: {10008: 30},
           TenCost2: {10008: 280}, HundredCost2: {10008: 2700}, MinTenSSCount: 2, FreeRecoverTime: 3600}
      Goods:
        - {ID: 901, PoolType: 1, ItemID: 901, RewardNum: 1, Weight: 70, TenWeight: 50}
        - {ID: 902, PoolType: 1, ItemID: 902, RewardNum: 5, Weight: 25}
        - {ID: 903, PoolType: 1, ItemID: 903, RewardNum: 1, Weight: 5}
        - {ID: 904, PoolType: 1, ItemID: 904, RewardNum: 1, TenWeight: 1}
    )");
  }

  static LuckySystem& Lucky() { return GetSystem<LuckySystem>(); }
  static auto Picked(int itemId) {
    return std::ranges::count(Lucky().TempRewardInfo(), itemId, &cfg::Lucky::LuckyItemCfg::ItemID);
  }
  // The picks held, five of the fine goods making one.
  static int Goods() { return Count(kCommon) + Count(kFine) / 5 + Count(kRare) + Count(kPromised); }

  // Quits, and leaves the folder as an earlier version of the game did: the account's archive without the free draws,
  // and the device's preferences holding the first pool's.
  void LeaveAsBefore(std::optional<std::int64_t> lastFreeDraw) {
    const std::string password = GameSettings::Load(options.settings).archivePassword;
    Quit();
    ArchiveFiles files(SaveFolder(), password);
    JsonValue::Object records = files.Load().records.Tree().AsObject();
    std::erase_if(records, [](const auto& record) { return record.key == LuckySaveData::kStorageKey; });
    files.Write(JsonValue(std::move(records)));
    FileSystem().Write(options.dataDir / "preferences.json",
                       lastFreeDraw ? fmt::format(R"({{"1_LastTime":{}}})", *lastFreeDraw) : "{}");
  }
};

TEST_F(LuckySystemTest, SingleDrawsHaveTheOddsOfTheTable) {
  constexpr int kDraws = 10'000;
  SetCount(kTicket, kDraws - 1);
  for (int i = 0; i < kDraws; ++i) ASSERT_EQ(Lucky().OneLuckyDraw(1), Success);
  // Each bound is about four standard deviations.
  EXPECT_NEAR(Count(kCommon), 7000, 185);
  EXPECT_NEAR(Count(kFine) / 5.0, 2500, 175);  // five to a pick
  EXPECT_NEAR(Count(kRare), 500, 90);
  EXPECT_EQ(Count(kPromised), 0);
  EXPECT_FLOAT_EQ(ConfigManager::Tables().Goods.Get(902).Chance, 0.25F);
}

TEST_F(LuckySystemTest, TheGuaranteeAddsJustWhatEveryTenLack) {
  SetCount(kTicket, 5000);
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(Lucky().TenLuckyDraw(1), Success);
    ASSERT_EQ(Lucky().TempRewardInfo().size(), 10U);
    ASSERT_EQ(Picked(kPromised), std::max<long>(2 - Picked(kRare), 0));
  }
}

TEST_F(LuckySystemTest, AHundredDrawGrantsWhatItShowsInOneEntryForEachItem) {
  SetCount(kTicket, 100);
  ASSERT_EQ(Lucky().HundredLuckyDraw(1), Success);
  for (const auto& pick : Lucky().TempRewardInfo()) {
    EXPECT_EQ(Picked(pick.ItemID), 1);
    EXPECT_EQ(Count(pick.ItemID), pick.FinalRewardNum);
  }
  EXPECT_EQ(Count(kCommon) + Count(kFine) / 5 + Count(kRare) + Count(kPromised), 100);
  EXPECT_GE(Count(kRare) + Count(kPromised), 20);
}

TEST_F(LuckySystemTest, PaysWithTheFreeDrawThenTicketsThenLingYu) {
  SetCount(kTicket, 1);
  SetCount(kLingYu, 30);
  EXPECT_EQ(Lucky().OneLuckyDraw(1), Success);
  Step(2);  // The frame's write lands in the next.
  RestartAsIfKilled();
  WatchTasks();
  EXPECT_EQ(Lucky().OneLuckyDraw(1), Success);
  EXPECT_EQ(Count(kTicket), 0);
  EXPECT_EQ(Count(kLingYu), 30);
  EXPECT_EQ(Lucky().OneLuckyDraw(1), Success);
  EXPECT_EQ(Count(kLingYu), 0);
  EXPECT_EQ(Lucky().OneLuckyDraw(1), NotEnough);
  EXPECT_EQ(progress[TaskConst::DrawCard], 2);

  JumpClock(kHour);
  EXPECT_EQ(Lucky().TenLuckyDraw(1), NotEnough);
  EXPECT_EQ(Lucky().Cost2.Num, 280);
  EXPECT_EQ(Lucky().OneLuckyDraw(1), Success);
}

class FreeDrawLeftTest : public LuckySystemTest, public testing::WithParamInterface<std::tuple<bool, int>> {};

// The time of the free draw goes to the disk in the same write as the goods it gave, whatever frame the game is left
// in: killed or quit, that many frames after the draw.
TEST_P(FreeDrawLeftTest, AFreeDrawIsSavedWithItsGoodsOrNotAtAll) {
  const auto [isKilled, frames] = GetParam();
  ASSERT_TRUE(Lucky().IsHaveFreeTime(1));
  ASSERT_EQ(Lucky().OneLuckyDraw(1), Success);
  Step(frames);
  isKilled ? RestartAsIfKilled() : Restart();
  EXPECT_EQ(Goods(), Lucky().IsHaveFreeTime(1) ? 0 : 1);
  if (!isKilled || frames >= 2) EXPECT_EQ(Goods(), 1) << "the write had landed";
}

INSTANTIATE_TEST_SUITE_P(Left, FreeDrawLeftTest, testing::Combine(testing::Bool(), testing::Values(0, 1, 2, 5)),
                         [](const auto& info) {
                           return fmt::format("{}_{}_frames_after_the_draw",
                                              std::get<0>(info.param) ? "killed" : "quit", std::get<1>(info.param));
                         });

// Nothing of it is the device's: it stays spent without the preferences, and a new account, begun afresh or in place of
// a damaged one, has its own.
TEST_F(LuckySystemTest, TheFreeDrawIsTheAccountsAlone) {
  ASSERT_EQ(Lucky().OneLuckyDraw(1), Success);
  Quit();
  std::filesystem::remove(options.dataDir / "preferences.json");
  Boot();
  EXPECT_FALSE(Lucky().IsHaveFreeTime(1));

  StartNewAccount();
  EXPECT_TRUE(Lucky().IsHaveFreeTime(1)) << "a new account";

  ASSERT_EQ(Lucky().OneLuckyDraw(1), Success);
  Quit();
  for (const auto name : {ArchiveFiles::kMainName, ArchiveFiles::kBackupName}) {
    FileSystem().Write(SaveFolder() / name, "rubbish");
  }
  Launch();
  ClickText("从头开始");
  ASSERT_TRUE(WaitUntilStarted());
  EXPECT_TRUE(Lucky().IsHaveFreeTime(1)) << "a new account in place of a damaged one";
}

// An account saved when the device kept the free draws finds the draw as it was left, neither spent nor given; the
// device's copy goes once the archive holds it. A new account takes nothing of the device's.
TEST_F(LuckySystemTest, AnAccountFromBeforeFindsItsFreeDrawAsItLeftIt) {
  const struct {
    std::optional<double> secondsAgo;
    bool isFree;
  } cases[] = {{60, false}, {std::nullopt, true}, {2 * kHour, true}, {-kDay, false}};
  for (const auto& [secondsAgo, isFree] : cases) {
    SCOPED_TRACE(secondsAgo.value_or(-1));
    const double now = TimeUtil::CurrentUnixTime();
    LeaveAsBefore(secondsAgo ? std::optional(Saturate<std::int64_t>(now - *secondsAgo)) : std::nullopt);
    Boot();
    EXPECT_EQ(Lucky().IsHaveFreeTime(1), isFree);
    Restart();
    EXPECT_EQ(Lucky().IsHaveFreeTime(1), isFree);
    EXPECT_FALSE(Preferences::HasKey("1_LastTime"));
  }

  LeaveAsBefore(Saturate<std::int64_t>(TimeUtil::CurrentUnixTime()));
  std::filesystem::remove_all(SaveFolder());
  Boot();
  EXPECT_TRUE(Lucky().IsHaveFreeTime(1));
}

TEST_F(LuckySystemTest, AnEmptyOrUnknownPoolChargesNothingAndCountsForNoTask) {
  SetCount(kTicket, 100);
  WatchTasks();
  for (const auto draw : {&LuckySystem::OneLuckyDraw, &LuckySystem::TenLuckyDraw, &LuckySystem::HundredLuckyDraw}) {
    for (const int pool : {2, 3}) EXPECT_EQ((Lucky().*draw)(pool), Error);
  }
  EXPECT_EQ(Count(kTicket), 100);
  EXPECT_TRUE(Lucky().IsHaveFreeTime(2));
  EXPECT_EQ(progress[TaskConst::DrawCard], 0);
}

}  // namespace
}  // namespace Game
