#include "game/mall/mall_system.h"
#include "game/mall/rules/midnight.h"
#include "game/progression/red_dots/red_dot_const.h"
#include "game/progression/red_dots/red_dot_mananger.h"
#include "game/progression/tasks/newbie_task_view.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/user/user_model.h"
#include "support/game_test.h"

namespace Game {
namespace {

enum TaskId { kOneStage = 1, kTwoStages };
constexpr int kReward = 9001;
constexpr int kExtra = 9002;

// Each stage pays its own power of ten, so a count tells which stages paid.
class TaskPrivilegeTest : public GameTest {
 protected:
  TaskPrivilegeTest() {
    UseTables(R"(
      replace: [TaskData, NewbieTask]
      Item: [{ID: 9001, Name: 奖, BagType: 1, MaxNum: 999}, {ID: 9002, Name: 赏, BagType: 1, MaxNum: 999}]
      NewbieTask: [{Day: 1, TaskIdList: [1, 2]}]
      TaskData:
        - {ID: 1, Type: OnLine, TaskTypeStr: PowerBuy, Desc: "买{0}次", TaskDataAndReward: [
            [{PowerBuy: 1}, {9001: 100}, {9002: 100}]]}
        - {ID: 2, Type: OnLine, TaskTypeStr: BagExchange, Desc: "换{0}次", TaskDataAndReward: [
            [{BagExchange: 1}, {9001: 1}, {9002: 1}], [{BagExchange: 2}, {9001: 10}, {9002: 10}]]}
    )");
  }

  static TaskSystem& Tasks() { return GetSystem<TaskSystem>(); }
  static const TaskBase& TaskOf(int id) { return *Tasks().GetTaskById(id); }
  static TaskClaim ClaimOf(int id) { return Tasks().IsCanRewardAndHasRewardAndIsFinish(id); }
  static std::string KeyOf(int id) { return id == kOneStage ? TaskConst::PowerBuy : TaskConst::BagExchange; }
  static bool IsBadgeLit(int id) { return RedDotMananger::Instance()->GetValue(RedDotConst::NewbieTaskPath(1, id)); }

  // Claims through the screen; the line that can be claimed comes first.
  void ClaimOnScreen() {
    Open<NewbieTaskView>();
    Click("Tasks/0/Btn");
    Click("GainsDialogView/sureButton");
    CloseView<NewbieTaskView>();
  }

  // Everything the two tasks let the player claim now, with a kill after each claim.
  void ClaimEverything() {
    for (int claims = 0; claims < 6 && (ClaimOf(kOneStage).canReward || ClaimOf(kTwoStages).canReward); ++claims) {
      ClaimOnScreen();
      RestartAsIfKilled();
    }
  }

  void BuyThePrivilege() {
    Open<NewbieTaskView>();
    Click("PrivilegeBtn");
    Click("PaymentSheetView/confirmButton");
    Click("GainsDialogView/sureButton");
    CloseView<NewbieTaskView>();
  }

  static double End() { return GetModel<UserModel>().NewbieTaskEndUnixTime; }

 public:
  enum When { kNever, kBeforeTheClaims, kAfterTheClaims, kAfterTheEnd };

  // The privilege's order is delivered as it is when the game recovers it at a start: its screen is gone by then.
  void Buy(When when) {
    when == kAfterTheEnd ? MallSystem::BuyProductDirectly("gift", {}, "8001") : BuyThePrivilege();
    Step(2);
    RestartAsIfKilled();
  }
};

TEST_F(TaskPrivilegeTest, EveryExtraRewardIsPaidOnceWhenThePrivilegeComesAfterItsStage) {
  struct Case {
    int task;
    int claimedBefore;  // stages claimed without the privilege
    int progress;       // when the privilege is bought
    int firstClaim;     // the extra rewards of the first claim after that: what is owed, and a reached stage's
    int all;            // what all stages pay, of each kind
  };
  const Case cases[] = {
      {.task = kOneStage, .claimedBefore = 1, .progress = 1, .firstClaim = 100, .all = 100},
      {.task = kTwoStages, .claimedBefore = 0, .progress = 0, .firstClaim = 0, .all = 11},
      {.task = kTwoStages, .claimedBefore = 0, .progress = 2, .firstClaim = 1, .all = 11},
      {.task = kTwoStages, .claimedBefore = 1, .progress = 1, .firstClaim = 1, .all = 11},
      {.task = kTwoStages, .claimedBefore = 1, .progress = 2, .firstClaim = 11, .all = 11},
      {.task = kTwoStages, .claimedBefore = 2, .progress = 2, .firstClaim = 11, .all = 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "task " << c.task << ", " << c.claimedBefore << " claimed, at " << c.progress);
    StartNewAccount();
    SetTaskProgress(KeyOf(c.task), c.progress);
    for (int stage = 0; stage < c.claimedBefore; ++stage) {
      ASSERT_TRUE(ClaimOf(c.task).canReward);
      ClaimOnScreen();
    }
    EXPECT_EQ(ItemHelper::GetCount(kExtra), 0);

    Open<NewbieTaskView>();
    Click("PrivilegeBtn");
    Click("PaymentSheetView/confirmButton");
    Click("GainsDialogView/sureButton");
    RestartAsIfKilled();
    ASSERT_TRUE(GetModel<UserModel>().NewbieTaskPrivilege);
    EXPECT_EQ(IsBadgeLit(c.task), c.firstClaim > 0);
    if (c.firstClaim > 0) {
      ClaimOnScreen();
      RestartAsIfKilled();
      EXPECT_EQ(ItemHelper::GetCount(kExtra), c.firstClaim);
    }

    SetTaskProgress(KeyOf(c.task), 2);
    for (int claims = 0; claims < 3 && ClaimOf(c.task).canReward; ++claims) {
      ClaimOnScreen();
      RestartAsIfKilled();
    }
    EXPECT_EQ(ItemHelper::GetCount(kReward), c.all);
    EXPECT_EQ(ItemHelper::GetCount(kExtra), c.all);
    EXPECT_EQ(ClaimOf(c.task), TaskClaim{.isFinish = true});
    EXPECT_FALSE(IsBadgeLit(c.task));
    for (int stage = 0; stage < 2; ++stage) Tasks().ReceiveTask(c.task, stage, true, true);
    StepSeconds(1);
    EXPECT_EQ(ItemHelper::GetCount(kExtra), c.all);
  }
}

// The event ends once every stage has paid what the player may take, so a player who never buys the privilege sees
// it end too; a privilege bought later keeps it open until the extra rewards it owes are taken.
TEST_F(TaskPrivilegeTest, TheEventEndsOnceEachStagePaidWhatThePlayerMayTake) {
  // Two midnights after the last claim, as the default tables have it.
  const auto endAfterNow = [] { return LocalMidnight(TimeUtil::CurrentUnixTime(), 2); };
  for (const When when : {kNever, kBeforeTheClaims, kAfterTheClaims, kAfterTheEnd}) {
    SCOPED_TRACE(testing::Message() << "bought " << when);
    StartNewAccount();
    SetTaskProgress(TaskConst::PowerBuy, 1);
    SetTaskProgress(TaskConst::BagExchange, 2);
    if (when == kBeforeTheClaims) Buy(when);
    ClaimEverything();
    const double end = endAfterNow();
    EXPECT_EQ(End(), end) << "every stage has paid what the player may take";
    Restart();
    EXPECT_EQ(End(), end);

    if (when == kAfterTheEnd) RestartAsIfKilled(3 * kDay);
    if (when == kAfterTheClaims || when == kAfterTheEnd) {
      Buy(when);
      EXPECT_EQ(End(), 0) << "open again, for the extra rewards owed";
      ClaimEverything();
      EXPECT_EQ(End(), endAfterNow());
    }
    EXPECT_EQ(ItemHelper::GetCount(kReward), 111);
    EXPECT_EQ(ItemHelper::GetCount(kExtra), when == kNever ? 0 : 111);

    // Once the end has passed the screen closes, and nothing it offers comes back at a start.
    RestartAsIfKilled(End() - TimeUtil::CurrentUnixTime() + 1);
    EXPECT_NE(End(), 0);
    Open<NewbieTaskView>();
    EXPECT_TRUE(WaitUntil([] { return !IsViewOpen<NewbieTaskView>(); }));
  }
}

// A record of a task finished with the privilege while an earlier stage still owed its extra reward.
TEST_F(TaskPrivilegeTest, AnOlderRecordFinishedWithAStageUnpaidPaysItOnce) {
  SetTaskProgress(TaskConst::BagExchange, 2);
  auto& record = GetModel<TaskModel>();
  record.ReceiveReward(kTwoStages, 0, true, false, false);
  record.ReceiveReward(kTwoStages, 1, true, true, false);
  record.TaskCurIndexStageDict[kTwoStages] = 1;
  record.TaskStatusDict[kTwoStages] = TaskStatus::Finish;
  record.SaveData();
  GetModel<UserModel>().NewbieTaskPrivilege = true;
  GetModel<UserModel>().SaveData();
  Restart();

  EXPECT_EQ(ClaimOf(kTwoStages), TaskClaim{.canReward = true});
  EXPECT_TRUE(IsBadgeLit(kTwoStages));
  ClaimOnScreen();
  RestartAsIfKilled();
  EXPECT_EQ(ItemHelper::GetCount(kReward), 0);
  EXPECT_EQ(ItemHelper::GetCount(kExtra), 1);
  EXPECT_EQ(ClaimOf(kTwoStages), TaskClaim{.isFinish = true});
}

}  // namespace
}  // namespace Game
