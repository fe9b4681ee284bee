// What the account remembers of its tasks. Progress is kept by key, so tasks that count the same thing share it.
#pragma once

#include "config/feature/task.h"
#include "game/namespace.h"
#include "storage/saved_model.h"

namespace Game {

enum class TaskStatus { Underway, Finish };

struct TaskSaveData {
  static constexpr std::string_view kStorageKey = "TaskSaveData";
  // By task id, then by stage: whether it was received.
  using StageFlags = OrderedMap<int, OrderedMap<int, bool>>;

  OrderedMap<std::string, int> TaskConTypeCurProgressDict;
  OrderedMap<int, int> TaskCurIndexStageDict;
  OrderedMap<int, TaskStatus> TaskStatusDict;
  StageFlags TaskRewardStatusDict;
  StageFlags TaskExtraRewardStatusDict;
  std::string uid;
  bool PlayerCheck = false;  // the achievements and mystery floors from before this record have been counted
  double LastRefreshTaskUnixTIme = 0;
  std::int64_t LastRefreshTaskDay = 0;  // the account's local date then, in days since 1970; 0 before it was kept

  MORVATH_FIELDS(TaskConTypeCurProgressDict, TaskCurIndexStageDict, TaskStatusDict, TaskRewardStatusDict,
                 TaskExtraRewardStatusDict, uid, PlayerCheck, LastRefreshTaskUnixTIme, LastRefreshTaskDay)
};

class TaskModel : public SavedModel<TaskSaveData> {
 public:
  // A new key enters the record with 0.
  int GetTaskConTypeCurProgressDict(const std::string& id) { return TaskConTypeCurProgressDict[id]; }
  void SetTaskConTypeCurProgressDict(const std::string& id, int progress, bool isSave);
  // An unknown task is ignored.
  void SetTaskCurIndexStageDict(int id, int index, bool isSave);

  // A stage that the record does not know counts as received.
  bool IsCurTaskAndStageReceiveReward(int id, int stage) const;
  bool IsCurTaskAndStageReceiveExtraReward(int id, int stage) const;
  // Only ever sets a flag.
  void ReceiveReward(int id, int stage, bool bReward, bool bExtraReward, bool isSave);
  // Back to its first stage with nothing received. Does not save.
  void ResetTask(int id);

 private:
  void AfterLoadData() override;
  void AfterDownload() override;
};

}  // namespace Game
