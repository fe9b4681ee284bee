#include "platform/sdk_helper.h"

#include <utility>

#include "engine/core/global.h"
#include "platform/server_switches.h"

namespace Tavix::SDKHelper {
namespace {

// How the reward being granted was paid for. Only the entry knows, so it says what the player is told of it.
enum class AdPayment {
  Watched,  // an advertisement was played (none is, in this build); also outside of any `complete`
  Free,     // advertisements are free
  Voucher,  // a voucher was spent
};

struct Vouchers {
  Action<Action<>> payment;
  AdPayment current = AdPayment::Watched;
};

// Grants the reward, saying for its length how it was paid for. A reward may ask for another advertisement.
void Complete(const Action<bool>& complete, AdPayment payment) {
  AdPayment& current = Global<Vouchers>().current;
  const AdPayment outer = std::exchange(current, payment);
  try {
    complete(true);
  } catch (...) {
    current = outer;
    throw;
  }
  current = outer;
}

}  // namespace

void WatchRewardAd(Action<bool> complete, int /*index*/, std::string_view /*adName*/, bool isShowUseItemView) {
  if (Global<ServerSwitches>().freeAd) {
    Complete(complete, AdPayment::Free);
  } else if (isShowUseItemView) {
    Global<Vouchers>().payment([complete] { Complete(complete, AdPayment::Voucher); });
  }
}

std::string GainToast(std::string_view gained) {
  return std::string(Global<Vouchers>().current == AdPayment::Voucher ? "使用万能券获得" : "获得").append(gained);
}

void SetVoucherPayment(Action<Action<>> payment) {
  Global<Vouchers>().payment = std::move(payment);
}

}  // namespace Tavix::SDKHelper
