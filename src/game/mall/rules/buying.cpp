// Buying the goods that a screen shows.
#include "config/config_manager.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/mall/mall_screens.h"
#include "game/mall/mall_system.h"
#include "game/mall/push/push_gift_system.h"
#include "game/mall/recharge/offer_recharge.h"
#include "game/mall/rules/free_pack.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"
#include "storage/storage_manager.h"
#include "ui/core/toast.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

// Checks a shown good against the model and buys it in the way its store asks for. Points and
// LingYu goods are paid from an item in the bag and counted at once. Real-money goods go to
// PayBuyProduct and are counted in OnLimitedMallEvent, when the package is delivered. Each way
// passes CheckAvailable before anything is spent, and the refresh event waits until the changed
// counts are stored.
void SayCurrencyIsShort(MallType store) {
  if (store == MallType::CollectMall) return ShowToast("积分不足，购买失败");
  if (!StaticHelper::IsPay()) return ShowToast("灵玉不足,无法购买");
  OfferRecharge();
}

}  // namespace

int MallSystem::PurchasesLeft(const MallItemData& goods) const {
  return SaturatingSub(goods.RestrictionsNum, model_->GetDictByIdToValue(goods.Id, goods.mallType));
}

bool MallSystem::IsOnSale(const MallItemData& goods) const {
  // Where a store has a dictionary, its keys alone decide: an id that a restock removed is off
  // sale, whatever the tables say. The later tests are for goods whose store has none, and an id
  // without a flag in either status dictionary counts as on sale.
  if (const BoughtCounts* shelf = model_->StoreDict(goods.mallType)) return shelf->contains(goods.Id);
  if (ConfigManager::Tables().PushGift.Contains(goods.Id)) return GetSystem<PushGiftSystem>().IsOnSale(goods.Id);
  if (ConfigManager::Tables().MysteryCardMall.Contains(goods.Id))
    return !GetModel<MysteryModel>().IsCardActive(goods.Id);
  return !model_->OverFlowGiftStatusDict.GetOr(goods.Id) && !model_->ItemBundleStatusDict.GetOr(goods.Id);
}

// What a screen holds may be older than the last purchase or restock.
bool MallSystem::CheckAvailable(const MallItemData& goods) const {
  if (IsOnSale(goods) && !IsSoldOut(goods)) return true;
  // Being on sale is tested again to pick the message: a good still on sale can only have failed
  // on its limit.
  ShowToast(IsOnSale(goods) ? "限购次数不足,无法购买" : "该商品已下架");
  return false;
}

void MallSystem::BuyItem(const MallItemData& goods) {
  if (goods.mallType == MallType::CollectMall) return BuyItemUseJiFen(goods);
  if (goods.mallType == MallType::LingYuMall) return BuyItemUseLingYu(goods);
  BuyItemUseRMB(goods);
}

// Everything that a purchase or a restock changes is in memory by now, so the write holds it whole.
Task<> MallSystem::AnnounceOnceKept(std::optional<std::string> purchased) {
  co_await StorageManager::Keep();
  SendEvent<MallRefreshEvent>();
  // A restock and the free pack pass no id, so they refresh the screens without reporting a store
  // purchase.
  if (purchased) SendEvent(StorePurchaseEvent{*purchased});
}

void MallSystem::BuyItemUseJiFen(MallItemData goods) {
  if (!Exchange(goods, MallType::CollectMall)) return;
  AddTaskProgress(TaskConst::JiFenBuy);
  AnnounceOnceKept(goods.Id);
}

void MallSystem::BuyItemUseLingYu(MallItemData goods) {
  if (!Exchange(goods, MallType::LingYuMall)) return;
  AddTaskProgress(TaskConst::LinYuBuy);
  AnnounceOnceKept(goods.Id);
}

bool MallSystem::Exchange(const MallItemData& goods, MallType store) {
  if (!CheckAvailable(goods)) return false;
  const Item* currency = ItemHelper::GetItemByFlag(CurrencyOf(store));
  // A currency that the bag does not hold is treated like a balance that is too low: with a price
  // of 50, a missing item and 40 units both end here.
  if (!currency || currency->LeftNum < goods.Price) {
    SayCurrencyIsShort(store);
    return false;
  }
  // Payment comes before the count and the rewards, so a refusal here leaves both as they were.
  if (!ItemHelper::UseItem(currency->ID, goods.Price)) return false;
  model_->SetDictByIdToValue(goods.Id, store);
  ItemHelper::AddItems(goods.RewardList);
  return true;
}

void MallSystem::BuyItemUseRMB(MallItemData goods) {
  if (!CheckAvailable(goods)) return;
  // Both conditions must hold to skip the payment. Any other good with a price of 0 still goes to
  // PayBuyProduct.
  if (goods.Id != kFreePackId || goods.Price != 0) return PayBuyProduct(goods.Id);

  Rewards rewards;
  // Entries with the same id are added up: 2 and 3 of one item become 5, where a plain assignment
  // would keep 3.
  for (const auto& [id, count] : goods.RewardList) rewards[id] = SaturatingAdd(rewards.GetOr(id), count);
  onGetReward(std::move(rewards));
  model_->SetDictByIdToValue(goods.Id, MallType::LimitedMall);
  AnnounceOnceKept({});
}

// A paid pack counts as bought when it is delivered, so a cancelled payment uses up nothing.
void MallSystem::OnLimitedMallEvent(const GetRewardEvent& sender) {
  const cfg::Tables& tables = ConfigManager::Tables();
  const std::string& id = sender.PackageId;
  const bool isCard = tables.CardMall.Contains(id) || tables.MysteryCardMall.Contains(id);
  // Card packages are counted here only while the cards are switched off and sold as limited
  // packs. With the switch on, their own handlers record them.
  if (!tables.LimitedMall.Contains(id) && (!isCard || StaticHelper::BmonthCard())) return;
  model_->SetDictByIdToValue(id, MallType::LimitedMall);
  SendEvent<MallRefreshEvent>();
}

}  // namespace Game
