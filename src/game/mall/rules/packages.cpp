// The level pass, and the packages that are bought once.
#include "config/config_manager.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/mall/mall_screens.h"
#include "game/mall/mall_system.h"
#include "game/mall/push/push_gift_system.h"
#include "game/progression/red_dots/red_dot_events.h"
#include "game/progression/tasks/task_events.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_model.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

// Offers the level pass and records one-time packages when they are delivered. The delivery code
// calls each handler here for every package, before the rewards are credited, so a handler has to
// find out for itself whether the package concerns it. Most then set a flag in a model and send an
// event for the screens.
constexpr const char* kNewbieTaskPrivilegeId = "8001";
constexpr int kGiftsContentId = 5;

const std::string& LevelPassPackageId() {
  // The first row stands for the whole pass. An empty table makes at() throw.
  return ConfigManager::Tables().UpgradeReward.DataList.at(0).PackageId;
}

}  // namespace

std::vector<UpgradeRewardInfo> MallSystem::GetUpgradeRewardInfoList() const {
  std::vector<UpgradeRewardInfo> levels;
  for (const auto& row : ConfigManager::Tables().UpgradeRewardContent) {
    levels.push_back({.TargetLevel = row.Level,
                      .IsGetBasic = model_->UpgradeRewardBasicDict.GetOr(row.Level),
                      .IsGetExtra = model_->UpgradeRewardExtraDict.GetOr(row.Level)});
  }
  return levels;
}

void MallSystem::PurchaseUpgradeReward() {
  PayBuyProduct(LevelPassPackageId());
}

void MallSystem::OpenBundleView() {
  if (!StaticHelper::IsPay() || !GetModel<VitalSpiritModel>().IsUnlocked(kGiftsContentId)) return;
  // The view stays closed when no overflow gift is left to sell or the limit is reached, even if
  // payment and the gifts content are available.
  if (!model_->HasOverFlowGiftOnSale() || model_->CheckIfReachLimit()) return;
  OpenView<ActivityMainView>(ActivityMainViewParam{.IsShowBg = false});
}

void MallSystem::DoPurchaseUpgradeRewardSuccess(const GetRewardEvent& sender) {
  if (sender.PackageId != LevelPassPackageId()) return;
  model_->SetUpgradeRewardPurchaseStatus(true);
  SendEvent<UpgradeRewardPurchaseEvent>();
}

void MallSystem::OnSuccessMysteryCard(const GetRewardEvent& sender) {
  const auto* card = ConfigManager::Tables().MysteryCardMall.GetOrDefault(sender.PackageId);
  // With the cards switched off, the same package is counted as a limited pack in
  // OnLimitedMallEvent, and no card is activated.
  if (!card || !StaticHelper::BmonthCard()) return;
  GetModel<MysteryModel>().SetCardStatus(card->ID, true);
  ShowToast(card->Name + "激活成功");
}

void MallSystem::OnBuySuccessOverFlowGift(const GetRewardEvent& sender) {
  // The id is passed on without a look at the gift table, so this call is made for packages of
  // other kinds too.
  model_->SetOverFlowGiftStatus(sender.PackageId, true);
}

void MallSystem::OnBuySuccessItemBundle(const GetRewardEvent& sender) {
  model_->SetItemBundleStatus(sender.PackageId, true);
}

void MallSystem::OnBuySuccessSkipAdBundle(const GetRewardEvent& sender) {
  if (!ConfigManager::Tables().SkipAdBundle.Contains(sender.PackageId)) return;
  model_->SetSkipAdBundleDict(sender.PackageId, true);
  SendEvent<RefreshSkipAdBundleEvent>();
}

void MallSystem::OnBuySuccessPushGift(const GetRewardEvent& sender) {
  // Only a package with an entry among the push gifts has its expiry set to 0; other ids give a
  // null pointer and change nothing.
  if (double* expiry = GetModel<PushGiftModel>().PushGiftDataUnixTimeDict.TryGet(sender.PackageId)) *expiry = 0;
  // From here on, the code runs for every delivery, whether or not it was a push gift.
  GetSystem<PushGiftSystem>().MinTime = PushGiftSystem::kNoExpiry;
  SendEvent<RefreshPushGiftEvent>();
}

void MallSystem::OnBuyPrivilege(const GetRewardEvent& sender) {
  if (sender.PackageId != kNewbieTaskPrivilegeId) return;
  // The id alone is not enough: the package must also have a row in the privilege table.
  if (!ConfigManager::Tables().PrivilegeMall.Contains(sender.PackageId)) return;
  // The flag is set first, so that the task check and the listeners of both events already see the
  // privilege.
  GetModel<UserModel>().NewbieTaskPrivilege = true;
  GetSystem<TaskSystem>().CheckEndNewbieTask();
  SendEvent<NewbieTaskViewRefreshEvent>();
  SendEvent<NewbieTaskPointEvent>();
}

}  // namespace Game
