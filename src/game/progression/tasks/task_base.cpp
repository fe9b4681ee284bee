/*
 * Turns a table row and the saved record into the task's current stage, key, target and text.
 * RefreshData has to run before ParseTaskData, which reads the stage that CurIndexStage points at.
 * The row and the model are borrowed and must outlive the task.
 */
#include "game/progression/tasks/task_base.h"

#include "engine/format/text.h"
#include "game/progression/tasks/task_events.h"

namespace Game {

TaskBase::TaskBase(const cfg::Task::TaskDataCfg& row, TaskModel& model) : TaskDataCfg(&row), model_(&model) {}

// With three stages a saved 4 becomes 2; a row without stages has a last stage of -1, which the
// outer max lifts to 0.
void TaskBase::RefreshData() {
  // The row may have lost stages since the record was saved.
  CurIndexStage = std::max(0, std::min(model_->TaskCurIndexStageDict.GetOr(TaskDataCfg->ID), LastStage()));
  Status = model_->TaskStatusDict.GetOr(TaskDataCfg->ID);
}

std::vector<int> TaskBase::StagesOwingExtra() const {
  std::vector<int> stages;
  const int id = TaskDataCfg->ID;
  for (int stage = 0; stage <= LastStage(); ++stage) {
    if (GetStageExtraReward(stage).empty() || !model_->IsCurTaskAndStageReceiveReward(id, stage)) continue;
    if (!model_->IsCurTaskAndStageReceiveExtraReward(id, stage)) stages.push_back(stage);
  }
  return stages;
}

void TaskBase::ParseTaskData() {
  using cfg::Task::TaskType;
  if (TaskDataCfg->Type != TaskType::Daily && TaskDataCfg->Type != TaskType::OnLine) return;

  const cfg::Task::TaskConType& condition = Stage().TaskData;
  CurIndexStageMaxProgress = condition.TargetValue;
  TaskDesc = ReplaceAll(TaskDataCfg->Desc, "{0}", std::to_string(condition.TargetValue));
  TaskIdStr = TaskDataCfg->TaskTypeStr;
  if (condition.Has("Level") || condition.Has("Stage")) {
    // Level wins over Stage. A Level of 3 turns the key TalentLevel into TalentLevel_3.
    const int level = condition.Has("Level") ? condition.Level : condition.Stage;
    TaskDesc = ReplaceAll(TaskDesc, "{1}", std::to_string(level));
    TaskIdStr = TaskKey(TaskIdStr, level);
  }
  // Progress already stored under the key is kept.
  model_->TaskConTypeCurProgressDict.try_emplace(TaskIdStr, 0);
}

}  // namespace Game
