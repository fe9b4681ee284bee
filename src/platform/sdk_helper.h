// The one entry of every watch-an-advertisement button. Nothing is ever played: a reward is free, or costs a voucher.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "framework/namespace.h"

namespace Tavix::SDKHelper {

// Calls `complete` at most once, and only with true. When advertisements are not free, that takes `isShowUseItemView`
// and a voucher. `index` and `adName` say which button asks.
void WatchRewardAd(Action<bool> complete, int index = 0, std::string_view adName = {}, bool isShowUseItemView = false);

// The toast of a reward granted inside `complete`, given what it gave ("800灵石"): it names the voucher only when one
// was spent.
std::string GainToast(std::string_view gained);

// The bag belongs to the game, which says here how a voucher is spent: `payment` runs its argument once it is.
void SetVoucherPayment(Action<Action<>> payment);

}  // namespace Tavix::SDKHelper
