// Products, orders, and the events by which the payment manager reports on the global bus.
#pragma once

#include <string>
#include <vector>

#include "storage/cloud/cloud_protocol.h"

namespace Tavix {

enum class PayChannel {
  None,
  WeChatPay,
  Alipay,
  AppleIAP,
  GoogleIAP,
  ByteMinigamePay,
  WeChatMinigamePay,
  QQMinigamePay,
  QuickPay,
};

enum class TransactionStatus { Create, Pay, SendReward, Complete, Cancel };

namespace IAP {

// A product. In an order it also says which package was bought, and what that holds.
struct Item {
  int cents = 0;
  std::string productId;
  std::string packageId;
  std::string rewards;  // as RewardsInfo::ListToString writes it

  MORVATH_FIELDS(cents, productId, packageId, rewards)
};

}  // namespace IAP

struct TransactionInfo {
  TransactionStatus status = TransactionStatus::Create;
};

struct ClientTransaction {
  IAP::Item item;
  TransactionInfo transactionInfo;
};

// An order goes Create, then Cancel; or Create, Pay, SendReward, its GetRewardEvent, Complete.
struct PurchaseStatusEvent {
  ClientTransaction clientTransaction;
};

// Sent once for each paid order. Its handler must credit the rewards before it returns.
struct GetRewardEvent {
  std::string ProductId;
  std::vector<RewardsInfo> RewardsInfos;
  std::string PackageId;  // empty for a delivery that is no package
};

}  // namespace Tavix
