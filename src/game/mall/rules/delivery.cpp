// What happens when a package arrives: its effect is recorded, then its rewards are credited.
#include "config/config_manager.h"
#include "game/items/bag/item_bag_system.h"
#include "game/mall/mall_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_system.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

// Random boxes are opened here, so that the bag holds everything before the order is forgotten.
void Collect(const RewardsInfo& reward, OrderedMap<int, int>& counts) {
  const auto add = [&counts](int id, int count) { counts[id] = SaturatingAdd(counts.GetOr(id), count); };
  const int count = Saturate(reward.itemCount);
  if (!ConfigManager::Tables().ItemRandom.Contains(reward.itemId)) return add(reward.itemId, count);
  for (const auto& [id, drawn] : ItemBagSystem::GetRandomItems(reward.itemId, count)) add(id, drawn);
}

}  // namespace

void MallSystem::RegisterDelivery() {
  RegisterEvent<GetRewardEvent>(this, &MallSystem::OnPurchaseSuccess);
  for (const auto handler :
       {&MallSystem::OnLimitedMallEvent, &MallSystem::DoBuyMonthCardSuccess, &MallSystem::DoBuyForverCardSuccess,
        &MallSystem::DoSubscribeNewVIPSucccess, &MallSystem::DoPurchaseUpgradeRewardSuccess,
        &MallSystem::OnSuccessMysteryCard, &MallSystem::OnBuySuccessOverFlowGift, &MallSystem::OnBuySuccessSkipAdBundle,
        &MallSystem::OnBuySuccessItemBundle, &MallSystem::OnBuySuccessPushGift, &MallSystem::OnBuyPrivilege}) {
    RegisterBeforeGetRewardEvent({this, handler});
  }
  RegisterEvent<PurchaseStatusEvent>(this, &MallSystem::onPurchaseStatusEvent);
  RegisterGetRewardEvent({this, &MallSystem::OnGetRewardEvent});
}

void MallSystem::RegisterBeforeGetRewardEvent(Action<const GetRewardEvent&> beforeReward) {
  onBeforeReward_.Add(std::move(beforeReward));
}

void MallSystem::RegisterGetRewardEvent(Action<const OnBuyRewardEvent&> onReward) {
  onReward_.Add(std::move(onReward));
}

void MallSystem::BuyProductDirectly(std::string productId, std::vector<RewardsInfo> itemList, std::string packageId) {
  if (!productId.empty()) SendEvent(GetRewardEvent{std::move(productId), std::move(itemList), std::move(packageId)});
}

// The order is paid, and is not delivered a second time: no failing handler or screen may keep the rest from running.
void MallSystem::OnPurchaseSuccess(const GetRewardEvent& sender) {
  onBeforeReward_.InvokeGuarded(sender);
  onReward_.InvokeGuarded({sender});
  StorageManager::SaveData(true);
}

void MallSystem::OnGetRewardEvent(const OnBuyRewardEvent& sender) {
  const GetRewardEvent& delivery = sender.GetRewardEvent;
  StaticHelper::ShowBlock(false);
  // The first purchase of each recharge pack is delivered twice over.
  const int copies = model_->GetRechargeDictByPackageId(delivery.PackageId) == 0 ? 2 : 1;
  model_->SetRechargeDict(delivery.PackageId);
  if (delivery.RewardsInfos.empty()) return;

  // Each kind is credited once, however many units of it the order and its boxes hold.
  OrderedMap<int, int> counts;
  for (int copy = 0; copy < copies; ++copy) {
    for (const RewardsInfo& reward : delivery.RewardsInfos) Guard([&] { Collect(reward, counts); });
  }
  std::vector<ItemGainsData> gains;
  for (const auto& [id, count] : counts) {
    Guard([&] {
      if (const Item* item = ItemHelper::AddItem(id, count)) gains.push_back({id, count, item->Cfg->Quality});
    });
  }
  ShowGains({.IsAddItems = false, .RewardList = std::move(gains)});
  SendEvent<MallRefreshEvent>();
  GetSystem<UserSystem>().CheckRedPointOverCharge();
}

}  // namespace Game
