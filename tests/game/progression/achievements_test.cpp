/*
 * Unlocks achievements from a small table in which each row stands for one kind of condition, then
 * checks the archive, the popups, the worn title and the badge. Most tests trigger a plot or a
 * period and compare the IDs that were appended to the archive in the meantime. Restarts in
 * between show what was saved, and what is dropped or kept when data is loaded.
 */
#include "game/liferun/story/plot_manager.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/progression/achievements/achievement_main_view.h"
#include "game/progression/achievements/achievement_view.h"
#include "game/progression/red_dots/red_dot_const.h"
#include "game/progression/red_dots/red_dot_mananger.h"
#include "game/progression/tasks/task_model.h"
#include "game/state/life/user_data_manager.h"
#include "support/game_test.h"

namespace Game {
namespace {

using testing::ElementsAre;

class AchievementsTest : public GameTest {
 protected:
  AchievementsTest() {
    // Row 1 is held from the start. Rows 2 to 4 share plot 50, but row 4 has another PlotTpye and
    // must stay locked when the plot is shown. Rows 11 and 12 have the same condition on purpose,
    // to show that one arrival at the period does not grant both.
    UseTables(R"(
      replace: [Achievement]
      Period: [{ID: 77, Lvl: 1}]
      Achievement:
        - defaults: {PlotTpye: 1, Group: 1, Quality: B, PrestigePoints: "0", IconRes: achievement_rank}
          rows:
            - {ID: 1, AchieveConType: Init, IsHave: 1, Name: 新丁, AttrEffect: {ZH: 1}}
            - {ID: 2, AchieveConType: TriggerPlot, IdPlots: [50], Group: 2, AchievementName: 甲, PrestigePoints: "10",
               IsHave: 1, Name: 老手, Quality: S, AttrEffect: {ZH: 7}}
            - {ID: 3, AchieveConType: TriggerPlot, IdPlots: [50], Group: 2, AchievementName: 乙, PrestigePoints: "25",
               CumulativeEffect: {QY: 2}}
            - {ID: 4, AchieveConType: TriggerPlot, IdPlots: [50], PlotTpye: 2, IsHave: 1, Name: 外人}
            - {ID: 5, AchieveConType: AttrSingle, WhichAttrValue: [TZ, 9]}
            - {ID: 6, AchieveConType: AttrSingleAndPlot, WhichAttrValue: [TZ, 9], IdPlots: [60]}
            - {ID: 7, AchieveConType: InitAttrAndPlot, InitTotalAttrNum: 10, IdPlots: [70]}
            - {ID: 8, AchieveConType: MultiTriggerPlot, MultiIdPlot: [80, 81]}
            - {ID: 9, AchieveConType: DrawBlindBox, IdPlotBlindBoxListSucc: [90], TimesNeedBlindBox: 2}
            - {ID: 10, AchieveConType: Period, IdPeriod: 77}
            - {ID: 11, AchieveConType: InitAttrAndPeriod, IdPeriod: 77, InitTotalAttrNum: 10}
            - {ID: 12, AchieveConType: InitAttrAndPeriod, IdPeriod: 77, InitTotalAttrNum: 10}
    )");
  }

  static AchieveSystem& System() { return GetSystem<AchieveSystem>(); }
  static AchievementModel& Model() { return GetModel<AchievementModel>(); }

  // Reads the tail of the archive past its old size, so it relies on unlocks being appended and on
  // the action removing nothing. The two frames leave time for unlocks that do not happen within
  // the call itself.
  std::vector<int> UnlockedBy(const std::function<void()>& act) {
    const auto before = std::ssize(Model().listArchive);
    act();
    Step(2);
    return {Model().listArchive.begin() + before, Model().listArchive.end()};
  }

  std::vector<int> UnlockedByPlot(int plot) {
    // The plot has to be recorded as having appeared before it is reported as shown.
    PlotManager::Instance().AddListPlotAppear(plot);
    return UnlockedBy([plot] { System().OnPlotShown(plot); });
  }
};

TEST_F(AchievementsTest, OnePlotUnlocksEachRowOfItsModeOnce) {
  // Reported without being recorded first. Had this unlocked the rows at once, the next line would
  // find nothing new.
  System().OnPlotShown(50);
  EXPECT_THAT(UnlockedByPlot(50), ElementsAre(2, 3));
  // Row 1, held from the start, counts along with rows 2 and 3.
  EXPECT_EQ(GetModel<TaskModel>().GetTaskConTypeCurProgressDict("AchieveUnlock"), 3);
  StepSeconds(1);
  EXPECT_EQ(GetViews(TypeId::Of<ActiveAchieveView>()).size(), 2U);
  EXPECT_TRUE(Shows("恭喜获得甲成就\n该成就激活老手称号"));
  Click("buttonConfirm");
  Click("buttonConfirm");
  EXPECT_TRUE(WaitUntil([] { return !IsViewOpen<ActiveAchieveView>(); }));

  RestartAsIfKilled();
  // The points of the held rows add up over the kill: 0 + 10 + 25.
  EXPECT_EQ(System().getPrestigeNum(), "35");
  EXPECT_THAT(UnlockedByPlot(50), ElementsAre());
}

TEST_F(AchievementsTest, EachKindWaitsForItsCondition) {
  // Each plot falls short in its own way: 60 lacks the attribute, 70 has a starting total of 11
  // instead of 10, 80 is one of two plots needed, and 90 is the first of two draws.
  System().SetInitTotalArr(11);
  for (const int plot : {60, 70, 80, 90}) EXPECT_THAT(UnlockedByPlot(plot), ElementsAre()) << plot;

  CurrentLife().AllAttrsCtrl.AddValue(AttrType::TZ, 9, "test");
  System().SetInitTotalArr(10);
  // No row names plot 1, so showing it merely has the attribute tested, which unlocks row 5. It
  // goes first because row 5 would otherwise turn up in the result of a later plot. Plot 81 and
  // the second 90 complete what the loop above began.
  for (const auto [plot, id] : {std::pair{1, 5}, {60, 6}, {70, 7}, {81, 8}, {90, 9}}) {
    EXPECT_THAT(UnlockedByPlot(plot), ElementsAre(id));
  }
  const auto reachPeriod = [] { CurrentLife().PromotionCtrl.SetPeriod(77, false); };
  EXPECT_THAT(UnlockedBy(reachPeriod), ElementsAre(10, 11));
  // Row 12 stayed locked although row 11 has the same condition; it takes a reset life that
  // reaches the period again.
  CurrentLife().ResetValue();
  EXPECT_THAT(UnlockedBy(reachPeriod), ElementsAre(12));
}

TEST_F(AchievementsTest, AContinuedLifeKeepsItsStartingTotalBeforeItsPeriodIsTested) {
  System().SetInitTotalArr(11);
  CurrentLife().PromotionCtrl.SetPeriod(77, false);
  GameStorageSystem::SaveData();
  Step(2);
  Restart();
  // With the saved total of 11, rows 11 and 12 must not match. Were the period tested before the
  // total is back, they could be judged by a wrong one.
  EXPECT_THAT(UnlockedBy(&GameStorageSystem::LoadData), ElementsAre());
  EXPECT_EQ(System().InitTotalArr, 11);
}

TEST_F(AchievementsTest, RowsThatLeftTheTableAreDropped) {
  Model().Unlock(999);
  System().WearDesignation(999);
  Restart();
  EXPECT_THAT(Model().listArchive, ElementsAre(1));
  EXPECT_EQ(Model().preSelect, 1);
}

TEST_F(AchievementsTest, OnlyAPickInSelectionModeIsWornByTheNextLife) {
  Model().Unlock(2);
  Model().Unlock(3);
  const auto pickAndClose = [this](int mode, std::string_view name) {
    Open<AchievementView>(AchievementViewParam{.iType = mode});
    // Rows 1, 2 and 4 carry a title in this table and the first two are held, hence 2/3. Row 3 is
    // unlocked too but has no title.
    EXPECT_TRUE(Shows("2/3"));
    TapText(name);
    // Even a valid pick leaves preSelect alone while the view is open.
    EXPECT_EQ(Model().preSelect, 1);
    Click("AchievementView/buttonClose");
  };
  // Neither of these picks may count: the first is a held title in watch mode, the second a title
  // not yet held in selection mode.
  pickAndClose(AchievementViewParam::kWatch, "老手");
  pickAndClose(AchievementViewParam::kSelect, "外人");
  // Left open on purpose, so that the next call opens the view again in the other mode and that
  // mode has to win.
  Open<AchievementView>(AchievementViewParam{.iType = AchievementViewParam::kWatch});
  pickAndClose(AchievementViewParam::kSelect, "老手");

  Restart();
  System().AddAttr(Model().preSelect);
  // ZH comes from the worn title of row 2, while QY is the CumulativeEffect of row 3, which counts
  // without being worn.
  EXPECT_EQ(CurrentLife().AllAttrsCtrl.GetValue(AttrType::ZH), 7);
  EXPECT_EQ(CurrentLife().AllAttrsCtrl.GetValue(AttrType::QY), 2);
}

TEST_F(AchievementsTest, LookingAtAGroupPutsOutItsBadge) {
  const auto badge = [] { return RedDotMananger::Instance()->GetValue(RedDotConst::AchieveJQPointPath); };
  System().AddPersistAchievement({3});
  Click("buttonConfirm");
  Open<AchievementMainView>();
  EXPECT_TRUE(Shows("【1/2】"));
  EXPECT_EQ(badge(), 1);
  ClickText("剧情");
  EXPECT_EQ(badge(), 0);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"乙", "甲", "2026/3/2", "获得称号:老手"}));
  // Row 3 is held and row 2 is not, so it comes first although the table lists it second.
  EXPECT_EQ(System().getListByType(2).front()->ID, 3);
}

}  // namespace
}  // namespace Game
