/*
 * Keeps the account's task record complete and applies the changes TaskSystem makes to it. Loading
 * adds entries for table rows that lack them, with their stages unclaimed; a flag that is still
 * missing reads as received, so nothing is paid for it. The setters take isSave so that several
 * changes can share one save.
 */
#include "game/progression/tasks/task_model.h"

#include "config/config_manager.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

bool IsReceived(const TaskSaveData::StageFlags& flags, int id, int stage) {
  const auto* stages = flags.TryGet(id);
  return !stages || stages->GetOr(stage, true);
}

void MarkReceived(TaskSaveData::StageFlags& flags, int id, int stage) {
  // The test also keeps an unknown task or stage from entering the record.
  if (!IsReceived(flags, id, stage)) flags[id][stage] = true;
}

}  // namespace

void TaskModel::SetTaskConTypeCurProgressDict(const std::string& id, int progress, bool isSave) {
  TaskConTypeCurProgressDict[id] = progress;
  if (isSave) SaveData();
}

void TaskModel::SetTaskCurIndexStageDict(int id, int index, bool isSave) {
  if (int* stage = TaskCurIndexStageDict.TryGet(id)) *stage = index;
  if (isSave) SaveData();
}

bool TaskModel::IsCurTaskAndStageReceiveReward(int id, int stage) const {
  return IsReceived(TaskRewardStatusDict, id, stage);
}

bool TaskModel::IsCurTaskAndStageReceiveExtraReward(int id, int stage) const {
  return IsReceived(TaskExtraRewardStatusDict, id, stage);
}

void TaskModel::ReceiveReward(int id, int stage, bool bReward, bool bExtraReward, bool isSave) {
  if (bReward) MarkReceived(TaskRewardStatusDict, id, stage);
  if (bExtraReward) MarkReceived(TaskExtraRewardStatusDict, id, stage);
  if (isSave) SaveData();
}

void TaskModel::ResetTask(int id) {
  TaskCurIndexStageDict[id] = 0;
  TaskStatusDict[id] = TaskStatus::Underway;
  for (StageFlags* flags : {&TaskRewardStatusDict, &TaskExtraRewardStatusDict}) {
    // Clears the flags in place: a removed one would read as received.
    for (auto& [stage, isReceived] : (*flags)[id]) isReceived = false;
  }
}

void TaskModel::AfterLoadData() {
  for (const auto& row : ConfigManager::Tables().TaskData) {
    TaskCurIndexStageDict.try_emplace(row.ID, 0);
    TaskStatusDict.try_emplace(row.ID, TaskStatus::Underway);
    for (StageFlags* flags : {&TaskRewardStatusDict, &TaskExtraRewardStatusDict}) {
      // A task already recorded keeps its flags, so loading does not make a claimed stage
      // claimable again.
      if (flags->contains(row.ID)) continue;
      for (int stage = 0; stage < std::ssize(row.TaskDataAndReward); ++stage) (*flags)[row.ID][stage] = false;
    }
  }
  uid = StaticHelper::uid();
  SaveData();
}

void TaskModel::AfterDownload() {
  // The tasks still hold the old record's progress, and the features' reports would be added to it.
  auto& system = GetSystem<TaskSystem>();
  // The tasks are rebuilt first, because OnTaskProcessEvent stores no progress for a key that no
  // task holds.
  system.InitTaskData();
  system.Check();
}

}  // namespace Game
