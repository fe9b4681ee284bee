// The way of a real-money purchase to the payment manager.
#include "engine/core/wait.h"
#include "game/mall/mall_system.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_system.h"
#include "platform/payment/payment_manager.h"
#include "storage/cloud/cloud_service.h"
#include "ui/core/toast.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

// Takes a package id through the account check and the product lookup to the payment manager, and
// reacts to the status that comes back. One order runs at a time, held in order_ until it has been
// handed over. Nothing is credited here, as rewards come with the delivery event. The status
// handler only unblocks the screen and tells the player how the payment ended.
constexpr float kWaitSeconds = 7;

Task<bool> IsAccountBound() {
  // If the query fails, the source already known on the device decides: a known visitor still
  // counts as unbound, and other players are not held up.
  const QueryUserResp user = co_await CloudService::QueryUser({StaticHelper::userId});
  // An answer that failed says nothing about the account.
  const AuthSource source = user.errorCode == ErrorCode::Success ? user.authSource : StaticHelper::authSource;
  co_return source != AuthSource::Visitor;
}

void AskToBindAccount() {
  // The order ends with this question and is not resumed after binding, so the player has to start
  // the purchase again.
  OpenView<TipsSelectView>(TipsSelectViewParam{
      .content = "你当前账号未绑定，为避免充值信息丢失请绑定账号后再进行充值",
      .sureCallBack = &ShowSetting,
      .cancelText = "稍后",
  });
}

std::string RewardsText(const cfg::MallItemCfg& package) {
  std::vector<RewardsInfo> rewards;
  for (const auto& [id, count] : package.GiftContent) rewards.push_back({id, count});
  return RewardsInfo::ListToString(rewards);
}

// The package is taken by value because the order is suspended several times and may outlive what
// the caller passed.
Task<> PlaceOrder(cfg::MallItemCfg package) {
  // The account is queried in any case, but an unbound one stops the order only while the card
  // switch is on.
  if (!co_await IsAccountBound() && StaticHelper::BmonthCard()) co_return AskToBindAccount();

  GetSystem<UserSystem>().IsNeedUseCloudInquire = true;
  const std::optional<IAP::Item> product = MallSystem::FindProduct(package.PackageId, package.ProductId);
  // Without a product there is no id or amount to charge, so the order stops before the provider
  // is touched.
  if (!product) {
    ShowAlert({.title = "提示", .content = "该商品数据错误，暂时无法购买", .onlyOneButton = true});
    co_return;
  }
  PaymentManager::ChangeProvider(PayChannel::QuickPay);
  co_await ShowWait(kWaitSeconds);
  PaymentManager::PurchaseOffer(StaticHelper::userId, product->productId, package.PackageId, RewardsText(package),
                                product->cents);
}

// What the purchase gave is shown first; the word on the payment follows, so that it covers nothing.
Task<> ToastOnceGainsAreClosed(std::string text) {
  while (AreGainsShown()) co_await NextFrame();
  ShowToast(text);
}

}  // namespace

void MallSystem::PayBuyProduct(const std::string& packageId) {
  // The first test covers the time from the tap to the handover, the second the payment itself. A
  // second tap in either is dropped without a message, and a running order is not replaced.
  if (!order_.IsDone() || PaymentManager::IsPurchasing()) return;
  order_ = PlaceOrder(GetMallItemCfg(packageId));
}

void MallSystem::onPurchaseStatusEvent(const PurchaseStatusEvent& sender) {
  const TransactionStatus status = sender.clientTransaction.transactionInfo.status;
  if (status == TransactionStatus::SendReward) GetSystem<UserSystem>().OnSendReward();
  // Only these two states end a payment. In others the block stays up and no message appears.
  if (status == TransactionStatus::Complete || status == TransactionStatus::Cancel) {
    StaticHelper::ShowBlock(false);
    ToastOnceGainsAreClosed(status == TransactionStatus::Complete ? "支付完成" : "支付取消");
  }
}

}  // namespace Game
