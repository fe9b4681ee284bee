/*
 * Shows the tasks of one day and redraws from the models on show, on focus, on a tab change and on
 * the refresh event, each time through RefreshUI. Tabs count from 0 and days from 1, so tab_ + 1
 * is the day. A tab change moves tab_ only to an unlocked day, and showing the view puts it back
 * to 0.
 */
#include "game/progression/tasks/newbie_task_view.h"

#include "config/config_manager.h"
#include "engine/assets/assets.h"
#include "framework/utils/time_util.h"
#include "game/mall/mall_system.h"
#include "game/progression/tasks/newbie_task_item.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_model.h"

namespace Game {
namespace {

constexpr int kCentsPerYuan = 100;

// Null when the table lacks the row; both callers test for it.
const cfg::Mall::PrivilegeMallCfg* Privilege() {
  return ConfigManager::Tables().PrivilegeMall.GetOrDefault("8001");
}

}  // namespace

void NewbieTaskView::OnCreate() {
  OnClick(ui->PrivilegeBtn, &NewbieTaskView::OnClickPrivilegeBtn);
  ui->TabList->onSelect.Set(WhileAlive(&NewbieTaskView::ChangeTab));
  for (int day = 1; const Handle<Tab>& tab : ui->TabList->Tabs()) {
    tab->SetActive(ConfigManager::Tables().NewbieTask.Contains(day));
    // The search includes inactive objects because the line above may just have hidden the tab.
    // The day advances here, after its last use.
    tab->GetObject()
        .GetComponentInChildren<RedPointHelper>(Search::IncludeInactive)
        ->HandAddRegister(RedDotConst::NewbieDayPath(day++));
  }
}

void NewbieTaskView::OnShow() {
  // Comes before the drawing, since it updates progress and may set or clear the event's deadline.
  GetSystem<TaskSystem>().Check();
  ListenWhileShown<NewbieTaskViewRefreshEvent>(&NewbieTaskView::RefreshUI);
  RepeatWhileShown(0, &NewbieTaskView::UpDateTime);
  tab_ = 0;
  RefreshUI();
}

void NewbieTaskView::ChangeTab(int tab) {
  if (!GetModel<UserModel>().IsUnLockDay(tab + 1)) {
    // Puts the bar back on the day that is still shown.
    ui->TabList->SetSelected(tab_);
    return ShowToast("未到开放时间");
  }
  tab_ = tab;
  RefreshUI();
  ui->Tasks->ScrollTo(0);
}

void NewbieTaskView::RefreshUI() {
  RefreshPrivilege();
  UpDateTime();
  ui->TabList->SetSelected(tab_);
  for (int day = 1; const Handle<Tab>& tab : ui->TabList->Tabs()) {
    tab->GetObject().Find("Lock")->SetActive(!GetModel<UserModel>().IsUnLockDay(day++));
  }
  ui->Tasks->SetItems<NewbieTaskItem>(GetSystem<TaskSystem>().GetNewbieTaskDataByDay(tab_ + 1));
}

void NewbieTaskView::RefreshPrivilege() {
  const bool isPrivileged = GetModel<UserModel>().NewbieTaskPrivilege;
  if (const auto* privilege = Privilege()) {
    ui->PrivilegeDescText->SetText("仅需{}元激活额外奖励", MallSystem::PriceOf(privilege->PackageId) / kCentsPerYuan);
  }
  ui->PrivilegeBtnText->SetText(isPrivileged ? "已激活" : "立即激活");
  ui->PrivilegeBtn->SetInteractable(!isPrivileged);
  const auto figure = Assets::Get<SkeletonData>(isPrivileged ? "fx_XiuxingJihuo_Anim" : "fx_Xiuxingfufei_Anim");
  // Skips the call on refreshes that leave the figure unchanged.
  if (ui->SK->Data() != figure) ui->SK->SetData(figure);
}

// A deadline of 0 means none is set: the text is hidden and the view stays open. Once a deadline
// has passed, the view closes itself.
void NewbieTaskView::UpDateTime() {
  const double end = GetModel<UserModel>().NewbieTaskEndUnixTime;
  ui->PrivilegeTimeText->SetActive(end != 0);
  if (end == 0) return;
  const double left = end - TimeUtil::CurrentUnixTime();
  if (left <= 0) return Close();
  ui->PrivilegeTimeText->SetText(StaticHelper::SecondsToCD(Saturate<int64_t>(left), "后将消失"));
}

void NewbieTaskView::OnClickPrivilegeBtn() {
  if (const auto* privilege = Privilege()) GetSystem<MallSystem>().PayBuyProduct(privilege->PackageId);
}

}  // namespace Game
