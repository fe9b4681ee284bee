/*
 * Opens the daily boxes of the limited store on a small set of tables and checks what an opening
 * costs, gives and leaves. The fixture sets 3 openings a day, 2 draws to an opening and a cooldown
 * of 15 seconds. Tests tap the page or call the mall directly, dismiss the gains, then compare
 * items, task progress and the counts that Left() reads from the model. Left() drops the box
 * types, so its expectations depend on the dictionary's order.
 */
#include "game/state/user/user_model.h"
#include "mall_test.h"

namespace Game {
namespace {

using cfg::ADBoxType;
using testing::Contains;
using testing::ElementsAre;

class BoxTest : public MallTest {
 protected:
  BoxTest() {
    // The row of 99 has no Weight and is never expected: a LingYu opening pays 2 draws of 5, which
    // is 10.
    UseTables(R"(
      Vertical: {WatchBoxADCD: 15}
      AdBoxSetting: [{for: {n: 1..7}, ID: n, DayWatchTimes: 3, GetTimes: 2}]
      CardMall: [{ID: 2004, AddTreasureBoxCount: 1}, {ID: 2006, AddTreasureBoxCount: 1, AddPartnerRelicCount: 2}]
      replace: [LingYuBoxReward]
      LingYuBoxReward: [{ID: 1, ItemID: 10008, RewardNum: 99}, {ID: 2, ItemID: 10008, RewardNum: 5, Weight: 1}]
    )");
  }

  void OpenBoxes() { Open<LimitedMallView>(LimitedMallViewParam{.CurIndex = LimitedMallViewParam::kBoxesPage}); }
  static std::vector<int> Left() {
    std::vector<int> left;
    for (const auto& [type, count] : Model().BoxWatchAdLeftNumDict) left.push_back(count);
    return left;
  }
};

TEST_F(BoxTest, TheFirstOpeningIsFreeAndAllBoxesShareTheCooldown) {
  SetSwitches({.freeAd = false});
  SetCount(kLingYu, 0);
  SetCount(kVoucherItemId, 1);
  WatchTasks();
  OpenBoxes();
  EXPECT_FALSE(Shows("一键领取"));
  Click("LingYu/imgBtn");
  // Either second is accepted, as the countdown may tick before all five texts are read.
  EXPECT_TRUE(WaitUntil(
      [this] { return std::ranges::count(Texts(), "冷却中：15s") + std::ranges::count(Texts(), "冷却中：14s") == 5; }));
  DismissGains();
  Click("LingYu/imgBtn");
  EXPECT_THAT(TakeToasts(), Contains("宝箱冷却中"));
  EXPECT_EQ(Count(kLingYu), 10);
  EXPECT_EQ(Count(kVoucherItemId), 1);

  JumpClock(15);
  EXPECT_FALSE(Shows("冷却中："));
  GetModel<UserModel>().AutoSkipAd = true;
  Click("LingYu/imgBtn");
  DismissGains();
  EXPECT_EQ(Count(kLingYu), 20);
  EXPECT_EQ(Count(kVoucherItemId), 0);
  EXPECT_EQ(progress[TaskConst::ADBox], 2);
  EXPECT_TRUE(Shows("今日剩余次数：1"));

  JumpClock(15 * kHour);
  EXPECT_FALSE(Shows("今日剩余次数：1"));
}

TEST_F(BoxTest, CardsGoToTheFullestBoxesWithoutCooldownOrProgress) {
  WatchTasks();
  SetCount(kLingYu, 0);
  SetCount(kVoucherItemId, 12);
  auto& left = Model().BoxWatchAdLeftNumDict;
  left[ADBoxType::Weapon] = 1;
  left[ADBoxType::Gift] = left[ADBoxType::Danyao] = 0;
  // The five boxes opened by cards hold 1, 0, 0, 3 and 3, in all 7, so 8 cards are refused and
  // none is spent. Four cards then bring both boxes at 3 down to 1, and LingYu's two openings pay
  // 20.
  EXPECT_FALSE(Mall().ConsumeSkipAdCardForReward(8));
  EXPECT_TRUE(Mall().ConsumeSkipAdCardForReward(4));
  DismissGains();
  EXPECT_THAT(Left(), ElementsAre(1, 1, 1, 0, 0, 3, 3));
  EXPECT_EQ(Count(kLingYu), 20);
  EXPECT_EQ(Count(kVoucherItemId), 8);
  EXPECT_TRUE(Mall().CheckIsCanWatchBoxAd(ADBoxType::LingYu));
  EXPECT_EQ(progress[TaskConst::ADBox], 0);
}

TEST_F(BoxTest, TheForeverCardOpensTheWholePageOnce) {
  Deliver("2002");
  SetCount(kLingYu, 0);
  WatchTasks();
  OpenBoxes();
  ClickText("一键领取");
  DismissGains();
  ClickText("一键领取");
  EXPECT_THAT(TakeToasts(), ElementsAre("领取成功", "无任何物品领取"));
  // Five boxes with 3 openings each make the 15 of progress; the last two boxes are left out.
  EXPECT_THAT(Left(), ElementsAre(0, 0, 0, 0, 0, 3, 3));
  EXPECT_EQ(Count(kLingYu), 30);
  EXPECT_EQ(progress[TaskConst::ADBox], 15);
}

TEST_F(BoxTest, PassesAddOpeningsWhenTheyStartAndAtEachMidnight) {
  const auto nextDay = [this] {
    JumpClock(kDay);
    Model().UpdateBoxAdInfo();
  };
  Deliver("2004");
  Deliver("2004");
  // Delivering the same pass again adds no openings, and the seventh box gains its extra one only
  // at the next day's update.
  EXPECT_THAT(Left(), ElementsAre(4, 4, 4, 4, 4, 3, 3));
  nextDay();
  EXPECT_THAT(Left(), ElementsAre(4, 4, 4, 4, 4, 3, 4));
  Deliver("2006");
  EXPECT_THAT(Left(), ElementsAre(7, 7, 7, 7, 7, 3, 6));
  nextDay();
  EXPECT_THAT(Left(), ElementsAre(5, 5, 5, 5, 5, 3, 5));
}

TEST_F(BoxTest, TheRelicBoxHoldsNoPieceOfAnotherPartner) {
  // Fifty draws in one opening make a stray piece of another partner likely to show.
  PatchRow(&cfg::Tables::AdBoxSetting, 7, [](auto& row) { row.GetTimes = 50; });
  const auto& relics = ConfigManager::Tables().PartnerRelic.DataList;
  ASSERT_TRUE(Mall().OnWatchBoxAdSuccess(ADBoxType::PartnerRelic, ExtraRelicADParam{relics[1].PartnerID}));
  DismissGains();
  for (const auto& relic : relics) EXPECT_EQ(Count(relic.PieceID) > 0, &relic == &relics[1]) << relic.Name;
}

}  // namespace
}  // namespace Game
