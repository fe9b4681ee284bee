#include "game/progression/tasks/task_system.h"

#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/companions/partner/partner_system.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/hub/mystery/mystery_system.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/items/souls/general_soul_system.h"
#include "game/mall/mall_events.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/progression/red_dots/red_dot_events.h"
#include "game/state/user/user_model.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

void AddRewards(OrderedMap<int, int>& counts, const TaskBase::Rewards& rewards) {
  for (const auto& [id, num] : rewards) counts[id] = SaturatingAdd(counts.GetOr(id), num);
}

}  // namespace

void TaskSystem::OnInit() {
  model_ = &GetModel<TaskModel>();
  RegisterEvent<TaskProcessEvent>(this, &TaskSystem::OnTaskProcessEvent);
  InitTaskData();
}

void TaskSystem::InitTaskData() {
  const bool isNewDay = TimeUtil::TurnDay(model_->LastRefreshTaskUnixTIme, model_->LastRefreshTaskDay,
                                          TimeUtil::CurrentUnixTime()) == TimeUtil::DayTurn::Later;
  if (isNewDay) ResetDailyTasks();

  tasks_.clear();
  for (const auto& row : ConfigManager::Tables().TaskData) {
    TaskBase& task = tasks_.try_emplace(row.ID, row, *model_).first->second;
    task.RefreshData();
    task.ParseTaskData();
  }

  if (isNewDay) AddTaskProgress(TaskConst::Login);
  SendEvent<NewbieTaskPointEvent>();
  model_->SaveData();
}

void TaskSystem::ResetDailyTasks() {
  for (const auto& row : ConfigManager::Tables().TaskData) {
    if (row.Type != cfg::Task::TaskType::Daily) continue;
    TaskBase atFirstStage(row, *model_);
    atFirstStage.ParseTaskData();
    model_->SetTaskConTypeCurProgressDict(atFirstStage.TaskIdStr, 0, false);
    model_->ResetTask(row.ID);
  }
}

void TaskSystem::OnTaskProcessEvent(const TaskProcessEvent& sender) {
  const std::string& key = sender.TaskStrId;
  if (!key.empty() && std::ranges::any_of(tasks_, [&](const auto& entry) { return entry.second.TaskIdStr == key; })) {
    const int before = sender.IsCheck ? 0 : model_->GetTaskConTypeCurProgressDict(key);
    model_->SetTaskConTypeCurProgressDict(key, SaturatingAdd(before, sender.Value), false);
  }
  SendEvent<NewbieTaskPointEvent>();
  if (sender.IsSave) model_->SaveData();
}

void TaskSystem::Check() {
  GetSystem<GeneralSoulSystem>().CheckTask();
  GetSystem<TalentTreeSystem>().CheckTask();
  GetSystem<PartnerSystem>().CheckTask();
  GetSystem<VitalSpiritSystem>().CheckTask();
  if (!std::exchange(model_->PlayerCheck, true)) {
    GetSystem<AchieveSystem>().CheckTask();
    GetSystem<MysterySystem>().CheckTask();
  }
  model_->SaveData();
  CheckEndNewbieTask();
}

TaskClaim TaskSystem::IsCanRewardAndHasRewardAndIsFinish(int id) const {
  const TaskBase* task = GetTaskById(id);
  if (!task) return {.isFinish = true};
  // An extra reward that a stage still owes keeps its task open, also one that was finished before it was paid.
  const bool owesExtra = task->OwesExtra();
  if (task->Status == TaskStatus::Finish && !owesExtra) return {.isFinish = true};
  const bool rewardWaits = task->Status != TaskStatus::Finish && !task->IsRewardReceived() && task->IsReached();
  const bool isPrivileged = GetModel<UserModel>().NewbieTaskPrivilege;
  return {.canReward = rewardWaits || (owesExtra && isPrivileged),
          .hasReward = rewardWaits || (owesExtra && !isPrivileged)};
}

void TaskSystem::ReceiveTask(int id, int stage, bool bReward, bool bExtraReward) {
  TaskBase* task = tasks_.TryGet(id);
  if (!task) return;

  OrderedMap<int, int> rewards;
  // A stage is claimed with its reward. Without it, a claim with the privilege pays only what earlier stages owe.
  if (bReward || model_->IsCurTaskAndStageReceiveReward(id, stage)) {
    ReceiveStage(*task, stage, bReward, bExtraReward, rewards);
  }
  if (bExtraReward) {
    // Stages claimed before the privilege was bought pay their extra rewards now, each once.
    for (const int owing : task->StagesOwingExtra()) {
      AddRewards(rewards, task->GetStageExtraReward(owing));
      model_->ReceiveReward(id, owing, false, true, false);
    }
  }
  if (task->TaskDataCfg->TaskTypeStr == TaskConst::Login) {
    SendEvent(PushCardDataEvent{.pushCardType = cfg::PushCardType::DayLogin});
  }
  model_->SaveData();

  if (!rewards.empty()) ShowGains({.items = std::move(rewards)});
  CheckEndNewbieTask();
  SendEvent<NewbieTaskPointEvent>();
  SendEvent<NewbieTaskViewRefreshEvent>();
}

void TaskSystem::ReceiveStage(TaskBase& task, int stage, bool bReward, bool bExtraReward,
                              OrderedMap<int, int>& rewards) {
  const int id = task.TaskDataCfg->ID;
  if (bReward && !model_->IsCurTaskAndStageReceiveReward(id, stage)) AddRewards(rewards, task.GetCurIndexStageReward());
  if (bExtraReward && !model_->IsCurTaskAndStageReceiveExtraReward(id, stage)) {
    AddRewards(rewards, task.GetCurIndexStageExtraReward());
  }

  // A last stage with an extra reward, or after a stage that still owes one, keeps the task open for whoever buys the
  // privilege later.
  const bool isFinished =
      stage >= task.LastStage() && (bExtraReward || (!task.IsCurHasExtraReward() && !task.OwesExtra()));
  model_->ReceiveReward(id, stage, bReward, bExtraReward || isFinished, false);
  if (isFinished) model_->TaskStatusDict[id] = TaskStatus::Finish;
  model_->SetTaskCurIndexStageDict(id, stage < task.LastStage() ? stage + 1 : task.LastStage(), false);
  task.RefreshData();
  task.ParseTaskData();
}

std::vector<NewbieTaskData> TaskSystem::GetNewbieTaskDataByDay(int day) const {
  std::vector<NewbieTaskData> lines;
  const auto* row = ConfigManager::Tables().NewbieTask.GetOrDefault(day);
  if (!row) return lines;
  for (const int id : row->TaskIdList) {
    if (const TaskBase* task = GetTaskById(id)) lines.push_back({id, day, task->TaskDataCfg->TaskTypeStr});
  }
  std::ranges::stable_sort(lines, {}, [this](const NewbieTaskData& line) {
    const TaskClaim claim = IsCanRewardAndHasRewardAndIsFinish(line.TaskId);
    return std::tuple(claim.isFinish, !claim.canReward, GetTaskById(line.TaskId)->IsReached(), !claim.hasReward);
  });
  return lines;
}

bool TaskSystem::IsDoneForNewbiePeriod(int id) const {
  const TaskBase* task = GetTaskById(id);
  if (!task || IsCanRewardAndHasRewardAndIsFinish(id).isFinish) return true;
  // With the privilege every extra reward is the player's to take; without it, none is, and the stages' rewards are
  // all there is.
  if (GetModel<UserModel>().NewbieTaskPrivilege) return false;
  for (int stage = 0; stage <= task->LastStage(); ++stage) {
    if (!model_->IsCurTaskAndStageReceiveReward(id, stage)) return false;
  }
  return true;
}

bool TaskSystem::IsEndNewbieTask() const {
  return std::ranges::all_of(ConfigManager::Tables().NewbieTask, [this](const auto& day) {
    return std::ranges::all_of(day.TaskIdList, [this](int id) { return IsDoneForNewbiePeriod(id); });
  });
}

void TaskSystem::CheckEndNewbieTask() const {
  auto& user = GetModel<UserModel>();
  const bool isDone = IsEndNewbieTask();
  const auto owesExtra = [this](const auto& day) {
    return std::ranges::any_of(day.TaskIdList, [this](int id) {
      const TaskBase* task = GetTaskById(id);
      return task && task->OwesExtra();
    });
  };
  if (user.NewbieTaskEndUnixTime == 0 && isDone) {
    const DateTime lastDay = TimeUtil::LocalNow().AddDays(ConfigManager::Constants().NewbieTaskEndDayTime);
    user.NewbieTaskEndUnixTime = TimeUtil::ToUnixTime(TimeUtil::ToZeroOfTheDay(lastDay).AddDays(1));
  } else if (user.NewbieTaskEndUnixTime != 0 && user.NewbieTaskPrivilege &&
             std::ranges::any_of(ConfigManager::Tables().NewbieTask, owesExtra)) {
    // The privilege came after the stages were claimed, before the end or in an order delivered after it: the event
    // stays open until the extra rewards it owes are taken, and then ends as it does once everything is done.
    user.NewbieTaskEndUnixTime = 0;
  } else {
    return;
  }
  user.SaveData();
  SendEvent<NewbieTaskViewRefreshEvent>();
}

}  // namespace Game
