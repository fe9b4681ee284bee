/*
 * Ends lives in each story mode and checks what the settlement shows, pays and leaves on disk. The
 * tables are cut down until a reward is a count of one item, so a payout made twice or lost shows
 * up as a wrong number. EndLife and EndChapter bring a life to its end through the real success
 * and death actions and return with FinishView on top. The tests then tap its buttons or restart
 * the game, because a reward has to arrive once by either way.
 */
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"
#include "game/hub/hub_screens.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/liferun/settlement/judgement.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_model.h"
#include "support/game_test.h"

namespace Game {
namespace {

using namespace testing;

// Every reward is the one item of a type of its own.
class SettlementTest : public GameTest {
 protected:
  static constexpr int kPrize = 7;

  SettlementTest() {
    // One prize item serves all modes, with amounts that tell them apart: 2 for a main story life
    // from age 10, 4 for mystery difficulty 20, 10 as the base of a chapter. In the chapter tables
    // a row's age equals its ID.
    UseTables(R"(
replace: [FinishReward, BigFinishReward, JudeTitle, PlotDovOrozOvo_1, PlotDovOrozOvo_2]
Vertical: {PlotYears: 100, ZhenYuanTimes: 3}
Item: [{ID: 7, Name: 奖, Type: 77, BagType: 1}]
FinishReward: [{ID: 1, MinYear: 10, NumRange: {77: 2..2}, RewardWeights: {B: 1}}]
JudeTitle:
  - {ID: 1, Name: 长者, ReqAge: [50, 60], Priority: 1}
  - {ID: 2, Name: 智者, ReqAge: [0, 300], ReqAttr: {ZH: 9}, Priority: 2}
MysteryDifficulty: [{DifficultyId: 20, PassReward: {7: 4}}]
DovOrozOvoDifficulty: [{DifficultyId: n, for: {n: 1..2}, PassReward: {7: 10}, Magnification: 2}]
PlotDovOrozOvo_1: [{ID: n, for: {n: [10, 20, 30]}, age: n, Years: 章一：终, text: 终, end: Succ}]
PlotDovOrozOvo_2: [{ID: 40, age: 40, Years: 章一：终, text: 终, end: Succ}])");
  }

  static int Prizes() { return ItemHelper::GetCount(kPrize); }

  // The life is saved before it ends, so the disk holds one that the settlement has to clear.
  void EndLife(PLOTTYPE mode, int age, bool isSucc) {
    CloseView<VitalSpiritView>();
    PlotManager::Instance().PlotType = mode;
    CurrentLife().SetLifeCurr(age);
    GameStorageSystem::SaveData();
    isSucc ? StaticHelper::SuccAction() : StaticHelper::DeadAction(false);
    StepSeconds(1);
    // The mall makes an offer after a death.
    if (!IsTopView<FinishView>()) GetTopView()->Close();
    // An ASSERT in a helper leaves the helper alone; the calling test runs on after a failure
    // here.
    ASSERT_TRUE(WaitUntil(&IsTopView<FinishView>));
  }

  void EndChapter(int difficulty, int plotId) {
    // Difficulty and mode must stand before Init, since each difficulty has its own plot table:
    // plot 40 exists for difficulty 2 and not for 1.
    GetModel<DovOrozOvoModel>().Difficulty = difficulty;
    PlotManager& story = PlotManager::Instance();
    story.PlotType = PLOTTYPE::PlotType4;
    story.Init();
    story.GetPlotDefineByID(plotId);
    EndLife(PLOTTYPE::PlotType4, plotId, true);
  }
};

// On a disk that does not answer, however long the game waits, the settlement waits with it and the screen says so. A
// kill or a quit then leaves the life as it stood, and the player has seen nothing of what its end drew; once the disk
// answers, the settlement comes.
TEST_F(SettlementTest, WaitsForADiskThatDoesNotAnswerAndSaysSo) {
  enum class Then { Answer, Kill, Quit };
  for (const Then then : {Then::Answer, Then::Kill, Then::Quit}) {
    SCOPED_TRACE(static_cast<int>(then));
    StartNewAccount();
    CloseView<VitalSpiritView>();
    CurrentLife().SetLifeCurr(43);
    // The save and the two steps come before the disk stops, so there is a stored life for the
    // later start to find.
    GameStorageSystem::SaveData();
    Step(2);
    StopDisk();
    StaticHelper::DeadAction(false);
    // Longer than a flush waits for the disk, and than a quit may take.
    StepSeconds(12);
    EXPECT_TRUE(Shows("正在保存…"));
    EXPECT_FALSE(IsViewOpen<FinishView>());
    if (then == Then::Answer) {
      AnswerDisk();
      EXPECT_TRUE(WaitUntil(&IsViewOpen<FinishView>));
      EXPECT_FALSE(Shows("正在保存…"));
      continue;
    }
    then == Then::Kill ? Kill() : Quit();
    if (then == Then::Quit) EXPECT_EQ(log.TakeWarnings("disk is slow"), 1);
    // The disk has to answer again before Boot, which reads the saved life from it.
    AnswerDisk();
    Boot();
    EXPECT_TRUE(Shows("有上次轮回数据"));
  }
}

TEST_F(SettlementTest, PaysAndRefundsOnceHoweverOftenItIsShownOrTapped) {
  const int power = GetModel<UserModel>().Power();
  ItemHelper::AddItem(kVoucherItemId, 2);
  const int vouchers = ItemHelper::GetCount(kVoucherItemId);
  SetSwitches({.freeAd = false});
  GetModel<UserModel>().AutoSkipAd = true;
  int experience = 0;
  // The largest count reported is kept. A second payment would raise it to 1816, past the 908
  // expected below.
  ItemHelper::RegisterOnValueChanged(ItemFlag::Soul,
                                     [&experience](int count) { experience = std::max(experience, count); });
  EndLife(PLOTTYPE::PlotType1, 43, false);
  // Showing the settlement a second time must not refund again: the power is up by 5, not 10.
  const auto view = Open<FinishView>(FinishViewParam{});
  // At age 43 neither title row fits, as one asks for an age from 50 and the other for 9 ZH, so
  // the default title appears.
  EXPECT_THAT(Texts(),
              IsSupersetOf({"很不幸你已进入轮回！享年: 43", "本次体力返还：5", "+2", "+908", "3倍获得", "平平无奇"}));
  EXPECT_EQ(GetModel<UserModel>().Power(), power + 5);

  // The handlers are copied before the click, because the view closes and the late taps must still
  // be able to fire.
  const auto [times, once] = std::pair(view->ui->buttonThreeTimes->onClick, view->ui->buttonOnce->onClick);
  Click("buttonThreeTimes");
  times.Invoke();
  once.Invoke();
  EXPECT_TRUE(WaitUntil(&IsViewOpen<VitalSpiritView>));
  EXPECT_EQ(CurrentLife().LifeCurr(), 0);
  EXPECT_EQ(ItemHelper::GetCount(kVoucherItemId), vouchers - 1);
  RestartAsIfKilled();
  // The 2 prizes are tripled once to 6; the late single claim would have made 8.
  EXPECT_EQ(Prizes(), 6);
  EXPECT_EQ(experience, 908);
}

// The next start offers the settlement's choice again, and pays the answer once.
TEST_F(SettlementTest, RewardsLeftUnclaimedArriveOnceAtTheNextStart) {
  EndLife(PLOTTYPE::PlotType1, 43, false);
  EXPECT_EQ(Prizes(), 0);
  for (int start = 0; start < 2; ++start) {
    RestartAsIfKilled();
    if (start == 0) ClickText("领取");
    StepSeconds(1);
    EXPECT_FALSE(Shows("领取"));
    EXPECT_EQ(Prizes(), 2);
    EXPECT_FALSE(GameStorageSystem::IsHasData());
  }
  EndChapter(1, 10);
  for (int start = 0; start < 2; ++start) {
    RestartAsIfKilled();
    if (start == 0) {
      ClickText("领取");
      Click("GainsDialogView/sureButton");
    }
    StepSeconds(1);
    // The chapter's first ending adds 10 to the 2 from before, and the second start adds nothing.
    EXPECT_EQ(Prizes(), 12);
  }
}

TEST_F(SettlementTest, TheTopMysteryFloorIsRecordedAndPaysOnlyOnce) {
  GetModel<MysteryModel>().CurDifficult = 20;
  EndLife(PLOTTYPE::PlotType2, 9, true);
  RestartAsIfKilled();
  // No button was tapped before the restart, so the pass is recorded by the end itself and not by
  // the claim.
  EXPECT_TRUE(GetModel<MysteryModel>().HasPassed(20));

  EndLife(PLOTTYPE::PlotType2, 9, true);
  EXPECT_TRUE(Shows("恭喜通关,奖励已获取过，已达最高层"));
  Click("buttonOnce");
  EXPECT_EQ(Prizes(), 4);
}

TEST_F(SettlementTest, NoVoucherIsSpentWithoutGoods) {
  EndLife(PLOTTYPE::PlotType3, 43, false);
  Click("buttonThreeTimes");
  EXPECT_THAT(TakeToasts(), Contains("没有奖励，无法使用万能券"));
}

TEST_F(SettlementTest, ALaterChapterEndingPaysMore) {
  // 12.5 rounds to the even neighbour; a story with one ending has factor 1.
  for (const auto& [difficulty, ending, paid] : {std::array{1, 10, 10}, {1, 20, 12}, {1, 30, 20}, {2, 40, 10}}) {
    // Prizes pile up over the rounds, so each is measured by its difference. The first ending pays
    // the base of 10, the last the full magnification, 10 * 2 = 20.
    const int before = Prizes();
    EndChapter(difficulty, ending);
    Click("buttonOnce");
    Click("GainsDialogView/sureButton");
    EXPECT_TRUE(WaitUntil(&IsViewOpen<VitalSpiritView>));
    EXPECT_EQ(Prizes() - before, paid) << ending;
  }
  EXPECT_EQ(GetModel<DovOrozOvoModel>().DifficultyDict.GetOr(2), 1);
}

TEST_F(SettlementTest, TheEarnedTitleOfHighestPriorityIsGiven) {
  // 60 lies in both age ranges, and the upper end counts. Without the 9 ZH just the first title is
  // earned; with it both are, and priority 2 beats 1.
  CurrentLife().SetLifeCurr(60);
  EXPECT_EQ(JudgeTitle().name, "长者");
  CurrentLife().AllAttrsCtrl.AddValue(AttrType::ZH, 9, "origin");
  EXPECT_EQ(JudgeTitle().name, "智者");
}

}  // namespace
}  // namespace Game
