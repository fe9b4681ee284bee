/*
 * Checks an offer against the product list, lets the current provider collect the payment, and
 * then delivers the order. A paid order is first entered in the saved ledger, and delivery takes
 * its orders from there. So a new order and one left over from an earlier run go through the same
 * RecoverUnfinished. Statuses and rewards leave as events.
 */
#include "platform/payment/payment_manager.h"

#include "config/config_manager.h"
#include "engine/core/wait.h"
#include "framework/events/event_bus.h"
#include "framework/utils/time_util.h"
#include "storage/cloud/local_backend.h"
#include "storage/storage_manager.h"

namespace Tavix::PaymentManager {
namespace {

struct PaymentSaveData {
  static constexpr std::string_view kStorageKey = "PaymentSaveData";

  std::vector<IAP::Item> undelivered;
  // Keyed by second, with amounts added up: 600 and 1200 cents paid within one second make a
  // single entry of 1800.
  OrderedMap<std::int64_t, std::int64_t> centsByUnixTime;

  MORVATH_FIELDS(undelivered, centsByUnixTime)
};

// Lives in memory only, unlike the ledger, so products and providers must be set up again in each
// run.
struct Shop {
  std::vector<IAP::Item> payouts;
  std::map<PayChannel, Provider> providers;
  Provider current;
  Task<> purchase;
};

PaymentSaveData& Ledger() {
  return StorageManager::GetOrCreateStorageModel<PaymentSaveData>();
}

QueryTotalRechargeResp TotalRecharge(const QueryTotalRechargeReq& request) {
  QueryTotalRechargeResp answer;
  for (const auto& [time, cents] : Ledger().centsByUnixTime) {
    // Both ends count: a request from 100 to 200 includes payments at 100 and at 200, but not at
    // 201.
    if (time >= request.startTime && time <= request.endTime) answer.amount += cents;
  }
  return answer;
}

// A listener that fails must not keep the order from going on.
void Report(const IAP::Item& order, TransactionStatus status) {
  Guard([&] { SendEvent(PurchaseStatusEvent{{order, {status}}}); });
}

void Deliver(const IAP::Item& order) {
  Report(order, TransactionStatus::SendReward);
  Guard([&] { SendEvent(GetRewardEvent{order.productId, RewardsInfo::StringToList(order.rewards), order.packageId}); });
  Report(order, TransactionStatus::Complete);
}

// Order and provider are taken by value, because the coroutine runs on after its caller's
// arguments are gone.
Task<> Purchase(IAP::Item order, Provider provider) {
  Report(order, TransactionStatus::Create);
  if (!co_await provider(order)) {
    // Nothing has been written to the ledger yet, so a cancelled order leaves no trace there.
    Report(order, TransactionStatus::Cancel);
    co_return;
  }
  Ledger().undelivered.push_back(order);
  Ledger().centsByUnixTime[Saturate<std::int64_t>(TimeUtil::CurrentUnixTime())] += order.cents;
  // The payment reaches the disk by itself first, so that it outlives whatever may go wrong in the delivery, and
  // nothing of it is shown before.
  co_await StorageManager::Keep();
  Report(order, TransactionStatus::Pay);
  co_await NextFrame();
  RecoverUnfinished();
}

}  // namespace

void Init() {
  std::vector<IAP::Item>& payouts = Global<Shop>().payouts;
  // Clearing first keeps a second Init from listing each product twice.
  payouts.clear();
  for (const auto& row : ConfigManager::Tables().Product) payouts.push_back({.cents = row.Cents, .productId = row.ID});
  Global<LocalBackend>().Serve<QueryTotalRechargeReq>("QueryTotalRecharge", &TotalRecharge);
}

const std::vector<IAP::Item>& Payouts() {
  return Global<Shop>().payouts;
}

void RegisterProvider(PayChannel channel, Provider provider) {
  Shop& shop = Global<Shop>();
  // The copy must come before the move below, which leaves the argument unusable.
  if (!shop.current) shop.current = provider;
  shop.providers[channel] = std::move(provider);
}

void ChangeProvider(PayChannel channel) {
  Shop& shop = Global<Shop>();
  if (const auto found = shop.providers.find(channel); found != shop.providers.end()) shop.current = found->second;
}

void PurchaseOffer(int /*userId*/, const std::string& productId, std::string packageId, std::string rewards,
                   int price) {
  Shop& shop = Global<Shop>();
  // Id and price must match the same product: one listed at 600 cents cannot be bought for 500.
  const auto isOffered = [&](const IAP::Item& item) { return item.productId == productId && item.cents == price; };
  if (!shop.current || IsPurchasing() || std::ranges::none_of(shop.payouts, isOffered)) return;
  // The braces fill Item in the order of its fields: cents, product, package, rewards.
  shop.purchase = Purchase({price, productId, std::move(packageId), std::move(rewards)}, shop.current);
}

bool IsPurchasing() {
  return !Global<Shop>().purchase.IsDone();
}

void RecoverUnfinished() {
  // The exchange empties the ledger's list and the loop walks the detached one, so an order added
  // meanwhile cannot upset the iteration.
  for (const IAP::Item& order : std::exchange(Ledger().undelivered, {})) {
    Deliver(order);
    StorageManager::SaveData();
  }
}

}  // namespace Tavix::PaymentManager
