/*
 * Shows the level pass: its purchase button, the pass's own gifts and the list of levels. While it
 * is shown, a purchase redraws the button and the list, and a claim only the list. Each refill of
 * the list also scrolls to the first row that still has something to claim.
 */
#include "game/mall/level_pass/upgrade_reward_view.h"

#include "config/config_manager.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/mall/level_pass/upgrade_reward_grid_item_holder.h"
#include "game/mall/mall_system.h"
#include "game/mall/store/store_widgets.h"

namespace Game {
namespace {

constexpr float kScrollSeconds = 0.8F;

const cfg::Mall::UpgradeRewardCfg& PassRow() {
  return ConfigManager::Tables().UpgradeReward.DataList.at(0);
}

bool IsBought() {
  return GetModel<MallModel>().GetUpgradeRewardStats();
}

}  // namespace

void UpgradeRewardView::OnCreate() {
  OnClick(ui->PurchaseButton, &UpgradeRewardView::OnPurchaseButtonClick);
}

void UpgradeRewardView::OnShow() {
  ListenWhileShown<UpgradeRewardPurchaseEvent>(&UpgradeRewardView::SetPurchaseButtonState);
  ListenWhileShown<UpgradeRewardPurchaseEvent>(&UpgradeRewardView::SetUpgradeRewardAdapter);
  ListenWhileShown<UpgradeRewardRefreshEvent>(&UpgradeRewardView::SetUpgradeRewardAdapter);
  ui->LevelText->SetText("当前灵魂等级:{}级", GetModel<VitalSpiritModel>().Level);
  ui->RewardScrollView->SetItems<ItemCell>(PassRow().GiftContent, &ShowGoods);
  SetPurchaseButtonState();
  SetUpgradeRewardAdapter();

  const MallModel& model = GetModel<MallModel>();
  for (const auto& [level, isClaimed] : model.UpgradeRewardBasicDict) Log::Info("basic: {} {}", level, isClaimed);
  for (const auto& [level, isClaimed] : model.UpgradeRewardExtraDict) Log::Info("extra: {} {}", level, isClaimed);
}

void UpgradeRewardView::SetPurchaseButtonState() {
  ui->PurchaseText->SetText(IsBought() ? "已解锁" : YuanText(MallSystem::PriceOf(PassRow().PackageId)) + "购买");
  ui->PurchaseButton->GetComponent<Image>()->SetGrey(IsBought());
  ui->PurchaseSkeleton->SetActive(!IsBought());
}

void UpgradeRewardView::SetUpgradeRewardAdapter() {
  const std::vector<UpgradeRewardInfo> rows = GetSystem<MallSystem>().GetUpgradeRewardInfoList();
  ui->Adapter->SetItems<UpgradeRewardGridItemHolder>(rows);
  // Without the pass only the basic reward counts, so a row that lacks just its extra reward is
  // passed over; once the pass is bought, the same row is a target. The player's level plays no
  // part, so the target may be a level not reached yet.
  const auto firstUnclaimed = std::ranges::find_if(
      rows, [](const UpgradeRewardInfo& row) { return !row.IsGetBasic || (IsBought() && !row.IsGetExtra); });
  // The position in rows is also the position in the list, which was filled from the same vector.
  // With everything claimed, no scroll is started.
  if (firstUnclaimed != rows.end())
    ui->Adapter->ScrollTo(static_cast<int>(firstUnclaimed - rows.begin()), kScrollSeconds);
}

void UpgradeRewardView::OnPurchaseButtonClick() {
  // A bought pass only greys the button, so taps still arrive and must not start another purchase.
  if (IsBought()) return ShowToast("飞升令额外奖励已解锁");
  GetSystem<MallSystem>().PurchaseUpgradeReward();
}

}  // namespace Game
