// Counts what the features report, starts daily tasks afresh, and pays the stages that the player claims.
#pragma once

#include "game/progression/tasks/task_base.h"
#include "game/progression/tasks/task_events.h"

namespace Game {

struct TaskClaim {
  bool canReward = false;
  bool hasReward = false;  // also an extra reward that waits for the privilege
  bool isFinish = false;

  bool operator==(const TaskClaim&) const = default;
};

// One line of the newbie event.
struct NewbieTaskData {
  int TaskId = 0;
  int Day = 0;
  std::string TaskTypeStr;
};

class TaskSystem : public AbstractSystem {
 public:
  // Builds the tasks. The first call of a local day resets the daily ones and counts a login.
  void InitTaskData();
  // Has the features report where they stand.
  void Check();

  // Null for an unknown id. Good until the next InitTaskData.
  const TaskBase* GetTaskById(int id) const { return tasks_.TryGet(id); }
  // An unknown task counts as finished.
  TaskClaim IsCanRewardAndHasRewardAndIsFinish(int id) const;
  // Pays what the stage has not paid yet, and moves on. The caller has tested the progress. With the extra rewards it
  // also pays those that earlier stages owe; with them alone, of a stage whose reward is not claimed, only those.
  void ReceiveTask(int id, int stage, bool bReward, bool bExtraReward);

  // --- The newbie event

  // What can be claimed comes first, then what is under way, then what waits for the privilege, then what is done.
  std::vector<NewbieTaskData> GetNewbieTaskDataByDay(int day) const;
  // A task is done for the event once each of its stages has paid what the player may take: the extra reward only
  // with the privilege. An unknown task is done.
  bool IsDoneForNewbiePeriod(int id) const;
  bool IsEndNewbieTask() const;
  // Once all its tasks are done, sets the midnight at which it closes. A privilege that makes them owe extra rewards
  // again takes that end away until they are paid.
  void CheckEndNewbieTask() const;

 private:
  void OnInit() override;
  void OnTaskProcessEvent(const TaskProcessEvent& sender);
  void ResetDailyTasks();
  void ReceiveStage(TaskBase& task, int stage, bool bReward, bool bExtraReward, OrderedMap<int, int>& rewards);

  TaskModel* model_ = nullptr;
  OrderedMap<int, TaskBase> tasks_;
};

}  // namespace Game
