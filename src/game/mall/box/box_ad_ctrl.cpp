/*
 * Shows how many openings one ad box has left today, its free tag and its cooldown, and opens it
 * on a press. A press is checked in order: openings left, then the free one, then the cooldown,
 * and only then is an advertisement asked for.
 */
#include "game/mall/box/box_ad_ctrl.h"

#include "engine/widgets/image.h"
#include "game/mall/mall_system.h"
#include "platform/sdk_helper.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

constexpr int kAdPoint = 2;

}  // namespace

void BoxAdCtrl::SetLeftNum() {
  const int left = GetModel<MallModel>().GetBoxADLeftNum(BindADBoxType);
  txtLeftTimes->SetText("今日剩余次数：{}", left);
  // The tag needs both an opening left and the free one unused.
  freeTag->SetActive(left > 0 && !GetSystem<MallSystem>().CheckDailyFreeBox(BindADBoxType));
  imgBtn->GetComponent<Image>()->SetGrey(left <= 0);
}

void BoxAdCtrl::UpdateBtnInfo(int seconds) {
  imgAd->SetActive(seconds <= 0);
  txtTime->SetActive(seconds > 0);
  if (seconds > 0) txtTime->SetText("冷却中：{}s", seconds);
}

void BoxAdCtrl::Open() const {
  MallModel& model = GetModel<MallModel>();
  MallSystem& mall = GetSystem<MallSystem>();
  if (model.GetBoxADLeftNum(BindADBoxType) <= 0) return ShowToast("今日次数已用完");
  // The free opening skips the cooldown check, but not the daily count. It is marked as used
  // before the box opens.
  if (!mall.CheckDailyFreeBox(BindADBoxType)) {
    model.SetDailyFreeBoxDict(BindADBoxType, true);
    mall.OnWatchBoxAdSuccess(BindADBoxType);
    return;
  }
  if (!mall.CheckIsCanWatchBoxAd(BindADBoxType)) return ShowToast("宝箱冷却中");
  // A voucher that is spent opens the box even if the screen has gone by then.
  const auto open = [type = BindADBoxType] { GetSystem<MallSystem>().OnWatchBoxAdSuccess(type); };
  // The callback holds the box type by value and not this component, which may be gone when it
  // runs.
  SDKHelper::WatchRewardAd(open, kAdPoint, "广告点2", true);
}

}  // namespace Game
