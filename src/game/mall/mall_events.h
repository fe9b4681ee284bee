// What the mall announces on the global bus.
#pragma once

#include <string>

#include "config/core/hub.h"

namespace Game {

// The goods of a store, or their bought counts, changed.
struct MallRefreshEvent {};

// Goods were bought for points or LingYu.
struct StorePurchaseEvent {
  std::string ItemId;
};

struct BuyMonthCardEvent {};
struct BuyForeverCardEvent {};

// Sent for every delivery, whether or not it is a pass.
struct SubscribeNewVIPEvent {
  std::string PackageId;
};

// A box gave its rewards.
struct WatchBoxAdSucEvent {};

struct UpgradeRewardPurchaseEvent {};
struct RefreshSkipAdBundleEvent {};
struct RefreshOverFlowGiftEvent {};
struct RefreshItemBundleEvent {};

// Asks for the gifts whose milestone is reached to be pushed, with their pop-ups.
struct CheckPushGiftEvent {};
// The pushed gifts on offer, or their expiries, changed.
struct RefreshPushGiftEvent {};

// A reward was taken that a push card could report.
struct PushCardDataEvent {
  cfg::PushCardType pushCardType{};
  std::string data;
};

}  // namespace Game
