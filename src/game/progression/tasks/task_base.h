// One task at its current stage: a row of the task table, read together with the account's record of it.
#pragma once

#include "game/progression/tasks/task_model.h"

namespace Game {

class TaskBase {
 public:
  using Rewards = std::vector<cfg::item::Simple>;

  TaskBase(const cfg::Task::TaskDataCfg& row, TaskModel& model);

  // Takes the stage and the status from the record.
  void RefreshData();
  // Takes the key, the target and the text from the stage.
  void ParseTaskData();

  int CurProgress() const { return model_->TaskConTypeCurProgressDict.GetOr(TaskIdStr); }
  bool IsReached() const { return CurProgress() >= CurIndexStageMaxProgress; }
  int LastStage() const { return static_cast<int>(TaskDataCfg->TaskDataAndReward.size()) - 1; }

  const Rewards& GetCurIndexStageReward() const { return Stage().Reward; }
  const Rewards& GetCurIndexStageExtraReward() const { return Stage().ExtraReward; }
  bool IsCurHasExtraReward() const { return !Stage().ExtraReward.empty(); }
  bool IsRewardReceived() const { return model_->IsCurTaskAndStageReceiveReward(TaskDataCfg->ID, CurIndexStage); }
  bool IsExtraReceived() const { return model_->IsCurTaskAndStageReceiveExtraReward(TaskDataCfg->ID, CurIndexStage); }
  // The stages, in order, whose reward was claimed without the privilege and whose extra reward is still unpaid. The
  // current stage is among them once claimed; earlier ones stay until a claim with the privilege pays them.
  std::vector<int> StagesOwingExtra() const;
  bool OwesExtra() const { return !StagesOwingExtra().empty(); }
  const Rewards& GetStageExtraReward(int stage) const { return TaskDataCfg->TaskDataAndReward.at(stage).ExtraReward; }

  const cfg::Task::TaskDataCfg* TaskDataCfg;
  TaskStatus Status = TaskStatus::Underway;
  int CurIndexStage = 0;
  int CurIndexStageMaxProgress = 0;
  std::string TaskDesc;
  std::string TaskIdStr;  // the key of its progress

 private:
  const cfg::Task::TaskDataAndReward& Stage() const { return TaskDataCfg->TaskDataAndReward.at(CurIndexStage); }

  TaskModel* model_;
};

}  // namespace Game
