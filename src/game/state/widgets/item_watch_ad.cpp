/*
 * Makes the first use of a button cost an advertisement or the caller's own payment, and later
 * ones nothing. The flag that remembers this also decides whether the sign shows.
 */
#include "game/state/widgets/item_watch_ad.h"

#include "game/state/static_helper.h"
#include "platform/sdk_helper.h"

namespace Game {

void ItemWatchAd::Initilize(Action<> callback, Action<Action<>> pay) {
  // The flag is not reset here, so a button already paid for stays free after initializing again.
  callback_ = std::move(callback);
  pay_ = std::move(pay);
  ShowAdInfo();
}

void ItemWatchAd::ShowAdInfo() {
  adSign->SetActive(!bWatchAd);
}

void ItemWatchAd::OnPressed() {
  if (bWatchAd) {
    StaticHelper::PlayClickSound();
    callback_();
  } else if (pay_) {
    pay_({this, &ItemWatchAd::OnWatched});
  } else {
    SDKHelper::WatchRewardAd({this, &ItemWatchAd::OnWatched}, 2, "广告点3", true);
  }
}

void ItemWatchAd::OnWatched() {
  // Set before the other two calls: the sign is drawn from it, and the callback should find the
  // button already paid for.
  bWatchAd = true;
  ShowAdInfo();
  callback_();
}

}  // namespace Game
