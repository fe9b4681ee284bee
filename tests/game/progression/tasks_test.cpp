/*
 * Plays daily and newbie tasks through the task system and the newbie task view, on a small table
 * that the fixture sets up for each test. Progress is added by key, a claim pays the current
 * stage, and the checks read item counts, claim states, texts and badges. Several tests restart
 * the game, so what they read back has come through the save and, where a day passes, the change
 * of day.
 */
#include "game/mall/mall_screens.h"
#include "game/progression/red_dots/red_dot_const.h"
#include "game/progression/red_dots/red_dot_mananger.h"
#include "game/progression/tasks/newbie_task_view.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/user/user_model.h"
#include "support/game_test.h"

namespace Game {
namespace {

using testing::ElementsAre;

// The values are the task IDs in the fixture's TaskData, so the order here must match the table.
enum TaskId { kStaged = 1, kWithExtra, kDaily, kTalents, kLogins };
constexpr int kReward = 9001;
constexpr int kExtra = 9002;

class TasksTest : public GameTest {
 protected:
  TasksTest() {
    // Each stage lists its condition, its reward and the extra for the privilege. Task 1 pays 1,
    // 10 and 100, so the running total tells which stages were paid.
    UseTables(R"(
      replace: [TaskData, NewbieTask]
      Vertical: {NewbieTaskEndDayTime: 1}
      Item: [{ID: 9001, Name: 奖, BagType: 1, MaxNum: 999}, {ID: 9002, Name: 赏, BagType: 1, MaxNum: 999}]
      NewbieTask: [{Day: 1, TaskIdList: [1, 2]}, {Day: 2, TaskIdList: [5]}]
      TaskData:
        - {ID: 1, Type: OnLine, TaskTypeStr: JiFenBuy, Desc: "购{0}次", TaskDataAndReward: [
            [{JiFenBuy: 1}, {9001: 1}, {}], [{JiFenBuy: 10}, {9001: 10}, {}], [{JiFenBuy: 20}, {9001: 100}, {}]]}
        - {ID: 2, Type: OnLine, TaskTypeStr: PowerBuy, Desc: "买{0}次", TaskDataAndReward: [[{PowerBuy: 5}, {9001: 1}, {9002: 2}]]}
        - {ID: 3, Type: Daily, TaskTypeStr: ADBox, TaskDataAndReward: [[{ADBox: 1}, {9001: 1}, {}], [{ADBox: 2}, {9001: 1}, {}]]}
        - {ID: 4, Type: OnLine, TaskTypeStr: TalentLevel, Desc: "{0}个{1}级", TaskDataAndReward: [
            [{TalentLevel: {TargetValue: 2, Level: 3}}, {9001: 1}, {}]]}
        - {ID: 5, Type: OnLine, TaskTypeStr: Login, Desc: "登录{0}天", TaskDataAndReward: [[{Login: 1}, {9001: 1}, {}]]}
    )");
  }

  static TaskSystem& Tasks() { return GetSystem<TaskSystem>(); }
  static const TaskBase& TaskOf(int id) { return *Tasks().GetTaskById(id); }
  static TaskClaim ClaimOf(int id) { return Tasks().IsCanRewardAndHasRewardAndIsFinish(id); }

  // The current stage must be claimable. A failed ASSERT leaves only this helper, and the test
  // goes on.
  void Claim(int id, bool isPrivileged = false) {
    ASSERT_TRUE(ClaimOf(id).canReward);
    Tasks().ReceiveTask(id, TaskOf(id).CurIndexStage, true, isPrivileged);
    Click("GainsDialogView/sureButton");
  }
};

TEST_F(TasksTest, PaysEveryStageOnceAcrossRestarts) {
  AddTaskProgress(TaskConst::JiFenBuy, 20);
  // Progress of 20 reaches all three stages at once, yet each claim pays one: 1, then 1 + 10, then
  // 11 + 100.
  for (const int paid : {1, 11, 111}) {
    Claim(kStaged);
    RestartAsIfKilled(kDay);
    EXPECT_EQ(ItemHelper::GetCount(kReward), paid);
  }
  EXPECT_EQ(ClaimOf(kStaged), TaskClaim{.isFinish = true});
  // Asks for the last stage again, then lets a second pass in which a repeated payment would show.
  Tasks().ReceiveTask(kStaged, 2, true, true);
  StepSeconds(1);
  EXPECT_EQ(ItemHelper::GetCount(kReward), 111);
}

TEST_F(TasksTest, ANewDayResetsDailyTasksAndCountsOneLogin) {
  AddTaskProgress(TaskConst::ADBox, 2);
  AddTaskProgress(TaskConst::JiFenBuy, 2);
  Claim(kDaily);
  Claim(kDaily);
  Restart(kHour);
  EXPECT_TRUE(ClaimOf(kDaily).isFinish);
  EXPECT_EQ(TaskOf(kLogins).CurProgress(), 1);

  Restart(kDay);
  EXPECT_EQ(TaskOf(kLogins).CurProgress(), 2);
  EXPECT_EQ(TaskOf(kStaged).CurProgress(), 2);
  EXPECT_EQ(TaskOf(kDaily).CurIndexStage, 0);
  EXPECT_EQ(ClaimOf(kDaily), TaskClaim{});
  AddTaskProgress(TaskConst::ADBox);
  EXPECT_TRUE(ClaimOf(kDaily).canReward);
}

TEST_F(TasksTest, ProgressGoesByKeyAndMayBeSetLower) {
  EXPECT_EQ(TaskOf(kTalents).TaskDesc, "2个3级");
  AddTaskProgress(TaskKey(TaskConst::TalentLevel, 3), 4);
  // No task asks for level 2, so this key is not stored and the 9 cannot leak into the level 3
  // task.
  AddTaskProgress(TaskKey(TaskConst::TalentLevel, 2), 9);
  EXPECT_EQ(TaskOf(kTalents).CurProgress(), 4);
  EXPECT_FALSE(GetModel<TaskModel>().TaskConTypeCurProgressDict.contains("TalentLevel_2"));
  SetTaskProgress("TalentLevel_3", 1);
  EXPECT_EQ(TaskOf(kTalents).CurProgress(), 1);
}

TEST_F(TasksTest, ADayOpensOnlyOnceItHasBegun) {
  // The login task can be claimed from the first day, so only the closed day holds its badge at 0.
  const auto badgeOfDayTwo = [] {
    return RedDotMananger::Instance()->GetValue(RedDotConst::NewbieTaskPath(2, kLogins));
  };
  Open<NewbieTaskView>();
  ClickText("第2日");
  EXPECT_THAT(TakeToasts(), ElementsAre("未到开放时间"));
  EXPECT_TRUE(Shows("购1次"));
  EXPECT_EQ(badgeOfDayTwo(), 0);

  Restart(kDay);
  Open<NewbieTaskView>();
  ClickText("第2日");
  EXPECT_TRUE(Shows("登录1天"));
  EXPECT_EQ(badgeOfDayTwo(), 1);
}

TEST_F(TasksTest, ThePrivilegePaysOnlyTheExtraOfAClaimedTask) {
  AddTaskProgress(TaskConst::PowerBuy, 7);
  Open<NewbieTaskView>();
  EXPECT_TRUE(Shows("5/5"));
  Click("Tasks/0/Btn");  // what can be claimed is listed first
  Click("GainsDialogView/sureButton");
  // The reward is taken but the extra is still owed, so the task is not finished.
  EXPECT_EQ(ClaimOf(kWithExtra), TaskClaim{.hasReward = true});
  EXPECT_EQ(ItemHelper::GetCount(kExtra), 0);
  EXPECT_TRUE(Shows("已领取"));

  Click("PrivilegeBtn");
  Click("PaymentSheetView/confirmButton");
  Click("GainsDialogView/sureButton");
  EXPECT_TRUE(Shows("已激活"));
  ClickText("领取");
  Click("GainsDialogView/sureButton");
  EXPECT_EQ(ItemHelper::GetCount(kReward), 1);
  EXPECT_EQ(ItemHelper::GetCount(kExtra), 2);
  EXPECT_TRUE(ClaimOf(kWithExtra).isFinish);
}

TEST_F(TasksTest, AnUnreachedTaskLeadsToWhereItIsDone) {
  Open<NewbieTaskView>();
  // This row only shows a toast, so it goes first: the other one opens the store over the list.
  Click("Tasks/1/Btn");
  EXPECT_THAT(TakeToasts(), ElementsAre("进行中"));
  Click("Tasks/0/Btn");
  EXPECT_TRUE(WaitUntil(&IsTopView<StoreMainView>));
}

TEST_F(TasksTest, TheEventClosesAtMidnightOnceEverythingIsDone) {
  AddTaskProgress(TaskConst::JiFenBuy, 20);
  AddTaskProgress(TaskConst::PowerBuy, 5);
  // Claimed with the privilege, the extra is paid too; without it kWithExtra would stay unfinished
  // and the event open.
  for (const int id : {kStaged, kStaged, kStaged, kWithExtra}) Claim(id, true);
  Open<NewbieTaskView>();
  EXPECT_FALSE(Shows("后将消失"));

  Claim(kLogins);
  // The first start is at 10:00, so midnight is 14 hours away. One more day makes 38 hours, which
  // the countdown shows as just under 1 day 14:00.
  EXPECT_EQ(GetModel<UserModel>().NewbieTaskEndUnixTime, kFirstStartTime + 14 * kHour + kDay);
  EXPECT_TRUE(Shows("1天13:59:"));
  JumpClock(2 * kDay);
  EXPECT_TRUE(WaitUntil([] { return !IsViewOpen<NewbieTaskView>(); }));
}

}  // namespace
}  // namespace Game
