/*
 * Turns taps into a pace and frame time into due steps. In a life that has not unlocked it, a tap
 * leads through a dialog and an advertisement to Unlock, which starts the normal pace; later taps
 * go round the paces. The unlock is kept in the life, the pace and the wait in the button.
 */
#include "game/liferun/screen/auto_play_button.h"

#include "config/config_manager.h"
#include "config/kind_needed.h"
#include "engine/assets/sprite.h"
#include "game/state/life/user_data_manager.h"
#include "platform/sdk_helper.h"
#include "storage/storage_manager.h"

namespace Game {

void AutoPlayButton::OnCreated() {
  GetComponent<Button>()->onClick.Set({this, &AutoPlayButton::OnClick});
}

void AutoPlayButton::SetPace(Pace pace) {
  pace_ = pace;
  // The locked icon appears only while the pace is off, as a running pace replaces it below.
  const char* icon = CurrentLife().IsWatchAutoPlayPlotAd ? "Ty_Icon_Bofang_4" : "Ty_Icon_Bofang_1";
  if (pace != Pace::Off) icon = pace == Pace::Quick ? "Ty_Icon_Bofang_3" : "Ty_Icon_Bofang_2";
  LoadSpriteHelper::LoadSpriteByRes(AutoImage, "MainAtlas", icon);
}

bool AutoPlayButton::Advance(float seconds) {
  if (pace_ == Pace::Off) return false;
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  // Read on each call, so a new pace also applies to the wait already begun.
  const float delay = pace_ == Pace::Quick ? MORVATH_TAKE_AS(Period, constants, AutoQuickPlayPlotDelay)
                                           : MORVATH_TAKE_AS(Period, constants, AutoPlayPlotDelay);
  // Tested before the frame is added, so the step falls due one call after the wait is full. With
  // a delay of 1 and frames of 0.5, the third call is the first to return true.
  if (waited_ >= delay) return true;
  waited_ += seconds;
  return false;
}

void AutoPlayButton::OnClick() {
  if (!CurrentLife().IsWatchAutoPlayPlotAd) return OfferUnlock();
  switch (pace_) {
    case Pace::Off:
      return Announce(Pace::Normal);
    case Pace::Normal:
      return Announce(Pace::Quick);
    case Pace::Quick:
      return Announce(Pace::Off);
  }
}

void AutoPlayButton::OfferUnlock() {
  // Each such question could cost a voucher.
  if (IsViewOpen<CommonSelectView>() || IsViewOpening<CommonSelectView>()) return;
  constexpr int kAdIndex = 2;
  const Action<bool> unlock(this, &AutoPlayButton::Unlock);
  OpenView<CommonSelectView>(
      CommonSelectViewParam{.Content = "是否在本局解锁自动播放功能？\n(解锁后可再次点击播放按钮切换播放速度)",
                            .ActionSure = [unlock] { SDKHelper::WatchRewardAd(unlock, kAdIndex, "广告点9", true); },
                            .BtnImage = Sprite::FromAddress("CommonAtlas/Guanggao_Icon_1_1")});
}

Task<> AutoPlayButton::Unlock() {
  // Stored along with the voucher that paid for it, and announced once that write is on the disk.
  CurrentLife().IsWatchAutoPlayPlotAd = true;
  co_await StorageManager::Keep();
  constexpr double kSecondsForTheDialogToGo = 0.1;
  // Keeps the toast from coming up while the dialog is still closing.
  co_await Delay(kSecondsForTheDialogToGo);
  Announce(Pace::Normal);
}

void AutoPlayButton::Announce(Pace pace) {
  // Indexed by Pace, so the texts must keep the order Off, Normal, Quick.
  constexpr std::array kTexts{"自动播放已关闭", "自动播放已开启", "自动播放已加速"};
  SetPace(pace);
  ShowToast(kTexts[static_cast<size_t>(pace)]);
}

}  // namespace Game
