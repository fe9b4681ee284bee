/*
 * Fills one row of the newbie event from its task and answers the row's button. UpdateViews keeps
 * only the task id, so a click looks the task up again and acts on its state at that moment. The
 * button's text, its sprite and the click branch on the same two questions, whether the stage is
 * reached and whether an owed extra can be claimed, and must change together.
 */
#include "game/progression/tasks/newbie_task_item.h"

#include "game/companions/companion_screens.h"
#include "game/items/item_screens.h"
#include "game/mall/mall_screens.h"
#include "game/state/user/user_model.h"
#include "ui/screen.h"

namespace Game {
namespace {

constexpr char kUnderway[] = "进行中";

bool IsPrivileged() {
  return GetModel<UserModel>().NewbieTaskPrivilege;
}

// Arises on a last stage: ReceiveStage steps on from any earlier one, but stays on the last and
// leaves the task unfinished while its extra reward is out of reach.
bool WaitsForPrivilege(const TaskBase& task) {
  return task.IsReached() && task.IsRewardReceived() && task.IsCurHasExtraReward() && !IsPrivileged();
}

// Extra rewards of stages claimed before the privilege was bought, whatever the progress of the current one.
bool CanClaimOwedExtra(const TaskBase& task) {
  return IsPrivileged() && task.OwesExtra();
}

std::string_view ButtonText(const TaskBase& task) {
  using namespace TaskConst;
  // None of these has a branch in GoTo, so the button names the state instead of offering a way
  // there.
  constexpr std::string_view kDoneByPlaying[] = {Login, Rebirth, AchieveUnlock, SoulLeve, ChallengeMystery};
  if (task.IsReached() || CanClaimOwedExtra(task)) return "领取";
  return std::ranges::count(kDoneByPlaying, task.TaskDataCfg->TaskTypeStr) > 0 ? kUnderway : "前往";
}

void GoTo(std::string_view taskType) {
  if (taskType == TaskConst::JiFenBuy) {
    OpenView<StoreMainView>(StoreMainViewParam{.TabType = StoreMainViewParam::kCollectTab});
  } else if (taskType == TaskConst::LinYuBuy) {
    OpenView<StoreMainView>(StoreMainViewParam{.TabType = StoreMainViewParam::kLingYuTab});
  } else if (taskType == TaskConst::ADBox) {
    OpenView<LimitedMallView>(LimitedMallViewParam{.CurIndex = LimitedMallViewParam::kBoxesPage});
  } else if (taskType == TaskConst::PartnerStage) {
    OpenView<PartnerView>();
  } else if (taskType == TaskConst::TalentLevel) {
    OpenView<TalentTreeView>();
  } else if (taskType == TaskConst::DrawCard) {
    OpenView<LuckyView>();
  } else if (taskType == TaskConst::WeaponLevel || taskType == TaskConst::OmnipotentFragment) {
    OpenView<GeneralSoulBagView>();
  } else {
    ShowToast(kUnderway);
  }
}

}  // namespace

void NewbieRewardCell::Show(const Reward& reward) {
  Goods->Show(reward.item);
  Tick->SetActive(reward.isReceived);
  Lock->SetActive(reward.isLocked);
  Mask->SetActive(reward.isReceived || reward.isLocked);
}

void NewbieTaskItem::UpdateViews(const NewbieTaskData& data) {
  taskId_ = data.TaskId;
  // The id must belong to a known task; GetNewbieTaskDataByDay leaves unknown ids out of its
  // lines.
  const TaskBase& task = *GetSystem<TaskSystem>().GetTaskById(taskId_);
  RedPoint->HandAddRegister(RedDotConst::NewbieTaskPath(data.Day, taskId_));
  Title->SetText(task.TaskDesc);
  // Progress can run past the target, so 130 of 100 is shown as 100 of 100.
  Progress->SetProgress(std::min(task.CurProgress(), task.CurIndexStageMaxProgress), task.CurIndexStageMaxProgress);

  const bool isClaimed = (task.Status == TaskStatus::Finish || WaitsForPrivilege(task)) && !CanClaimOwedExtra(task);
  GetImage->SetActive(isClaimed);
  Btn->SetActive(!isClaimed);
  Btn->GetComponent<Image>()->SetSprite(task.IsReached() || CanClaimOwedExtra(task) ? claimSprite : otherSprite);
  Btn->onClick.Set({this, &NewbieTaskItem::OnClickBtn});
  BtnText->SetText(ButtonText(task));
  CreateReward(task);
}

void NewbieTaskItem::CreateReward(const TaskBase& task) const {
  std::vector<NewbieRewardCell::Reward> rewards;
  for (const auto& item : task.GetCurIndexStageReward()) rewards.push_back({item, task.IsRewardReceived()});
  for (const auto& item : task.GetCurIndexStageExtraReward()) {
    rewards.push_back({item, task.IsExtraReceived(), !IsPrivileged()});
  }
  for (const int owing : task.StagesOwingExtra()) {
    // The loop above has already added the current stage's extra reward, which StagesOwingExtra
    // also lists once the stage is claimed.
    if (owing == task.CurIndexStage) continue;
    for (const auto& item : task.GetStageExtraReward(owing)) rewards.push_back({item, false, !IsPrivileged()});
  }
  Content->Fill<NewbieRewardCell>(rewards, &NewbieRewardCell::Show);
}

void NewbieTaskItem::OnClickBtn() const {
  auto& system = GetSystem<TaskSystem>();
  const TaskBase& task = *system.GetTaskById(taskId_);
  const bool owes = CanClaimOwedExtra(task);
  if (!task.IsReached() && !owes) return GoTo(task.TaskDataCfg->TaskTypeStr);
  if (task.IsRewardReceived() && task.IsExtraReceived() && !owes) return;
  if (WaitsForPrivilege(task)) return ShowToast("激活特权即可领取额外奖励");
  // With progress 3 of 5 and an earlier stage owing, the reward flag is false: ReceiveTask then
  // pays the owed extra and leaves the current stage as it is.
  system.ReceiveTask(taskId_, task.CurIndexStage, task.IsReached(), IsPrivileged());
}

}  // namespace Game
