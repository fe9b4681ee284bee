/*
 * Tests the idle income of the mystery hall, its quick claims and cards, and entry to its floors.
 * The constructor fixes floor 1 at a limit of one hour and 10 experience a minute, so the expected
 * sums follow from the minutes by which a test moves the clock. Income is claimed by buttons or by
 * leaving the view, and is then read through TotalExp.
 */
#include "game/hub/mystery/mystery_view.h"
#include "game/liferun/start/run_start.h"
#include "game/liferun/story/plot_manager.h"
#include "game/progression/tasks/task_events.h"
#include "hub_test.h"

namespace Game {
namespace {

class MysteryTest : public HubTest {
 protected:
  MysteryTest() {
    PatchRow(&cfg::Tables::MysteryDifficulty, 1, [](auto& floor) {
      floor.LimitTime = 3600;
      floor.GetSoul = 10;
    });
  }

  static MysteryModel& Model() { return GetModel<MysteryModel>(); }
  static MysterySystem& Mystery() { return GetSystem<MysterySystem>(); }
};

TEST_F(MysteryTest, IdleTimeIsCappedRolledOnceAndClaimedByLeaving) {
  // An hour and a half away counts as the full hour, so the claim below pays 60 * 10 = 600.
  Restart(1.5 * kHour);
  Open<MysteryView>();
  EXPECT_TRUE(Shows("01:00:00"));
  const auto pool = Mystery().GetItemGainsDatas();
  EXPECT_EQ(pool.front().itemID, kExpItemId);

  Restart();
  Open<MysteryView>();
  // The gains rolled before the restart are kept. Rolling again would let a player restart until
  // they were good.
  EXPECT_EQ(Mystery().GetItemGainsDatas(), pool);
  Click("MysteryView/closeBtn");
  DismissGains();
  EXPECT_EQ(TotalExp(), 600);

  Open<MysteryView>();
  Click("drawBtn");
  EXPECT_THAT(TakeToasts(), Contains("小于最小领取时间"));
}

TEST_F(MysteryTest, TheMinutesForWhichTheHallStoodOpenArePaid) {
  Open<MysteryView>();
  // These ten minutes pass while the view is open and must still be paid: 10 * 10 = 100.
  JumpClock(10 * 60);
  Click("drawBtn");
  DismissGains();
  EXPECT_EQ(TotalExp(), 100);
  AwaitTop<VitalSpiritView>();
}

TEST_F(MysteryTest, AClockSetBackEarnsNothingAndIdlingStartsFromThere) {
  MoveDeviceClock(-kDay);
  Reboot();
  EXPECT_FALSE(Mystery().Claim());
  // Idling is counted from the earlier clock, not from the time before the move, so five minutes
  // are five.
  JumpClock(5 * 60);
  EXPECT_EQ(Mystery().GetOnHookTime().Minutes(), 5);
}

TEST_F(MysteryTest, QuickClaimsComeBackOnALaterDayOnly) {
  JumpClock(10 * 60);
  for (int i = 0; i < 3; ++i) {
    Open<MysteryView>();
    Click("quickClaimBtn");
    DismissGains();
  }
  // Ten idle minutes and three quick claims of 120 minutes each, 370 * 10 = 3700. Quick claims are
  // not held to the hour's limit.
  EXPECT_EQ(TotalExp(), (10 + 3 * 120) * 10);

  MoveDeviceClock(-kDay);
  Reboot();
  Open<MysteryView>();
  Click("quickClaimBtn");
  EXPECT_THAT(TakeToasts(), Contains("今日快速领取次数已使用完"));
  // Two days forward from one day back is the day after the claims, so all three return.
  JumpClock(2 * kDay);
  Open<MysteryView>();
  EXPECT_TRUE(Shows("今日剩余：3"));
}

TEST_F(MysteryTest, CardsAreBoughtThroughTheBurnerAndAddUp) {
  // Either switch alone is enough to keep the card shop closed.
  for (const ServerSwitches switches : {ServerSwitches{.pay = false}, {.monthCard = false}}) {
    SetSwitches(switches);
    Open<MysteryView>();
    Click("cardImageBtn");
    StepSeconds(0.5);
    EXPECT_FALSE(IsViewOpen<MysteryCardView>());
  }
  SetSwitches({});
  Click("cardImageBtn");
  ClickText("6元");
  Click("PaymentSheetView/confirmButton");
  DismissGains();
  EXPECT_TRUE(Shows("已激活"));
  // The card adds an hour to the floor's 3600 seconds.
  EXPECT_EQ(Mystery().CapSeconds(), 7200);

  Model().SetCardStatus("3002", true);
  ReachLevel(4);
  CloseView<MysteryCardView>();
  EXPECT_TRUE(WaitUntil([this] { return Shows("修炼速度: 13真元/分钟"); }));
}

TEST_F(MysteryTest, AFloorNeedsItsLevel) {
  Open<MysteryView>();
  Click("enterBtn");
  EXPECT_THAT(TakeToasts(), ElementsAre("灵魂修炼等级4级解锁"));
  Click("MysteryView/closeBtn");

  ReachLevel(4);
  Click("EntenrMysteryBtn");
  Click("enterBtn");
  AwaitTop<CharacterSelectView>();
  EXPECT_EQ(PlotManager::Instance().PlotType, PLOTTYPE::PlotType2);
  EXPECT_FALSE(IsViewOpen<VitalSpiritView>());
}

TEST_F(MysteryTest, TheTopFloorIsReportedAndAnAddedFloorOpensAtTheNextStart) {
  SetConstant(&cfg::VerticalDefine::MysteryDiffcultMax, 2);
  // Shared with the handler, which holds its own reference and so does not depend on this test's
  // locals.
  const auto reported = std::make_shared<std::vector<int>>();
  RegisterEvent<TaskProcessEvent>([reported](const TaskProcessEvent& event) {
    if (event.TaskStrId == TaskConst::PassMystery) reported->push_back(event.Value);
  });
  for (int floor = 1; floor <= 2; ++floor) {
    Model().PassDifficultList.push_back(floor);
    Model().UpDifficult();
    Mystery().CheckTask();
  }
  // UpDifficult and CheckTask both run for a floor, and together they give two reports of it.
  EXPECT_THAT(*reported, ElementsAre(1, 1, 2, 2));
  Open<MysteryView>();
  EXPECT_TRUE(Shows("已达最高层"));

  // A higher maximum takes effect at the restart: with floors 1 and 2 passed, floor 3 becomes the
  // current one.
  SetConstant(&cfg::VerticalDefine::MysteryDiffcultMax, 3);
  Restart();
  EXPECT_EQ(Model().CurDifficult, 3);
}

}  // namespace
}  // namespace Game
