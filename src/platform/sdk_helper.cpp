#include "platform/sdk_helper.h"

#include "engine/core/global.h"
#include "platform/server_switches.h"

namespace Tavix::SDKHelper {
namespace {

struct Vouchers {
  Action<Action<>> payment;
};

}  // namespace

void WatchRewardAd(Action<bool> complete, int /*index*/, std::string_view /*adName*/, bool isShowUseItemView) {
  if (Global<ServerSwitches>().freeAd) {
    complete(true);
  } else if (isShowUseItemView) {
    Global<Vouchers>().payment([complete] { complete(true); });
  }
}

void SetVoucherPayment(Action<Action<>> payment) {
  Global<Vouchers>().payment = std::move(payment);
}

}  // namespace Tavix::SDKHelper
