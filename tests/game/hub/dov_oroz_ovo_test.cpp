/*
 * Plays the chapter hub from its home button: unfolding a card, entering, the shared treasure, the
 * day's records and the reward preview. Progress is fed straight into the model and the system in
 * place of playing lives, and the results are read from the screen, the bag or the model. Several
 * tests move the clock over midnight or back a day, because clears, records and claims belong to a
 * day.
 */
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_stage_card.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_treasure_items_view.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_view.h"
#include "game/liferun/start/run_start.h"
#include "game/state/user/user_model.h"
#include "hub_test.h"

namespace Game {
namespace {

class DovOrozOvoTest : public HubTest {
 protected:
  static DovOrozOvoModel& Model() { return GetModel<DovOrozOvoModel>(); }
  static DovOrozOvoSystem& Chapters() { return GetSystem<DovOrozOvoSystem>(); }
  static void EndAt(std::string label) { Chapters().NewBestRecord(1, {.Years = std::move(label)}); }

  void Unfold() {
    Click("ExpandButton");
    StepSeconds(0.5);
  }
};

TEST_F(DovOrozOvoTest, ACardUnfoldsAndEntryNeedsTheStamina) {
  ReachLevel(15);
  Click("DovOrozOvoBtn");
  AwaitTop<DovOrozOvoView>();
  EXPECT_EQ(Model().GetDailyChallengeTimes(), 1);
  const auto cards = Open<DovOrozOvoView>()->ViewObject()->GetComponentsInChildren<DovOrozOvoStageCard>();
  ASSERT_EQ(cards.size(), 1);
  EXPECT_FALSE(Tap("EntryButton"));
  Click("ExpandButton");
  Unfold();  // ignored while the card moves
  // The card has grown by one unfolding. Had the second tap counted, it would have folded again or
  // moved on.
  EXPECT_EQ(cards[0]->Transform().Size().y, cards[0]->foldedHeight + 282);

  auto& user = GetModel<UserModel>();
  // ChangePower takes a difference, so this brings the stamina to 9 whatever it was. The 6 added
  // below make the 15 that entry asks for.
  user.ChangePower(9 - user.Power());
  ClickText("进入");
  EXPECT_THAT(TakeToasts(), Contains("体力不足"));
  user.ChangePower(6);
  EXPECT_TRUE(WaitUntil([this] { return Shows("15/120"); }));
  ClickText("进入");
  AwaitTop<CharacterSelectView>();
  EXPECT_EQ(Model().Difficulty, 1);
  EXPECT_EQ(user.Power(), 15);  // the life takes it as it begins
}

TEST_F(DovOrozOvoTest, TwoClearsOpenATreasureThatPaysOnce) {
  // The same item is listed twice, so one claim is worth 50 + 50 = 100 of it, and the doubled
  // claim 200.
  PatchRow(&cfg::Tables::DovOrozOvoDifficulty, 1,
           [](auto& row) { row.Reward = {{kLingYu, 50}, {kLingYu, 50}, {14001, 1}}; });
  const int before = ItemHelper::GetCount(kLingYu);
  Model().ChangeClearStats(1, 1);
  Open<DovOrozOvoView>();
  EXPECT_TRUE(Shows("1/2"));
  Click("TreasureButton");
  Click("Treasures/0/GetButton");
  EXPECT_THAT(TakeToasts(), ElementsAre("尚未通关"));
  Click("ExitButton");

  Model().ChangeClearStats(1, 1);
  Click("TreasureButton");
  ClickText("双倍领取");
  DismissGains();
  EXPECT_TRUE(Shows("已领取"));
  EXPECT_TRUE(Shows("尚未通关")) << "the harder story's treasure stays shut";

  // With the clock a day back and two more clears, the claimed treasure must stay closed.
  MoveDeviceClock(-kDay);
  Reboot();
  Model().ChangeClearStats(1, 2);
  EXPECT_FALSE(Chapters().GetTreasureStatus());
  // This claims past the screen. The counts below are still those of the one doubled claim: 200
  // and 2.
  Chapters().GetReward(1, false);
  StepSeconds(1);
  EXPECT_EQ(ItemHelper::GetCount(kLingYu), before + 200);
  EXPECT_EQ(ItemHelper::GetCount(14001), 2);
}

TEST_F(DovOrozOvoTest, MidnightRedrawsTheOpenScreenAndKeepsTheBestRecord) {
  // Chapter 3 stands: chapter 2 is lower, the third label has no title after its number, and the
  // fourth names a chapter that does not exist.
  for (const char* label : {"章三：夜行", "章二：倒退", "章九", "章十五：无此章"}) EndAt(label);
  Model().ChangeClearStats(1, 2);
  Open<DovOrozOvoView>();
  Unfold();
  EXPECT_TRUE(Shows("本日纪录：章三"));
  EXPECT_TRUE(Shows("2/2"));

  JumpClock(kUntilMidnight);
  Step();
  EXPECT_FALSE(Shows("本日纪录：章三"));
  // The best record outlives the day, while the clears return to 0 and the countdown starts again
  // from just under 24 hours.
  for (const char* text : {"最佳纪录：章三", "0/2", "23:59:"}) EXPECT_TRUE(Shows(text)) << text;
}

TEST_F(DovOrozOvoTest, ALifeSettledAfterMidnightCountsForTheNewDay) {
  Model().ChangeClearStats(2, 1);
  JumpClock(kUntilMidnight);
  Model().ChangeClearStats(1, 1);
  EndAt("章六：天明");
  Restart();
  // One clear came before midnight and one after. A count of 1 means that the earlier one was
  // dropped.
  EXPECT_EQ(Chapters().GetCurrentStatus(), 1);
  EXPECT_EQ(Model().DailyBestRecordDict.GetOr(1), 6);
}

TEST_F(DovOrozOvoTest, ThePreviewShowsWhatItWasLastAskedFor) {
  Open<DovOrozOvoView>();
  Click("ItemGroup/0/BG");
  AwaitTop<DovOrozOvoTreasureItemsView>();
  EXPECT_TRUE(Shows("80+"));

  Await(ShowRewardPreview({2}, PreviewType::Treasure));
  EXPECT_EQ(GetSingletonView<DovOrozOvoTreasureItemsView>()->ui->Blocks->Count(), 1);
  EXPECT_TRUE(Shows("80"));
  // Shows also finds a part of a text, so "80" alone would be found in a stale "80+". This line
  // rules that out.
  EXPECT_FALSE(Shows("80+"));
}

}  // namespace
}  // namespace Game
