// The home screen's level, attribute points and stamina.
#include "config/config_manager.h"
#include "game/hub/home/vital_spirit_view.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_model.h"
#include "platform/sdk_helper.h"
#include "storage/storage_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/dialogs/common_select_view.h"

namespace Game {

// These pairs have to match the texts in RefreshCultivation. Swap one, and a tap would raise a
// value that is shown elsewhere on the panel.
void VitalSpiritView::BindCultivationPanel() {
  BindAttribute(ui->buttonAttriZH, &VitalSpiritSystem::AddZH, ui->AttriZnH);
  BindAttribute(ui->buttonAttriJG, &VitalSpiritSystem::AddQY, ui->AttriJG);
  BindAttribute(ui->buttonAttriZL, &VitalSpiritSystem::AddJJ, ui->AttriZL);
  BindAttribute(ui->buttonAttriML, &VitalSpiritSystem::AddML, ui->AttriML);
  OnClick(ui->buttonResetAttri, &VitalSpiritView::ResetAttri);
}

void VitalSpiritView::BindAttribute(Handle<ButtonHelper> button, void (VitalSpiritSystem::*add)(int),
                                    Handle<SkeletonGraphic> effect) {
  // The member pointer lets the four buttons share one callback, which adds a single point per
  // tap. The redraw comes last because it reads the values that the add has just changed.
  button->CallBack = WhileAlive([this, add, effect] {
    StaticHelper::PlayClickSound();
    (system_.*add)(1);
    effect->PlayOnceAndHide("anniu");
    RefreshCultivation();
  });
}

void VitalSpiritView::RefreshCultivation() {
  constexpr int kHoursPerDay = 24;
  ui->textTotalLevel->SetText("灵魂修炼等级：{}", model_.Level);
  // The bar is measured against the row of the next level: at level 5 it shows UsedExp out of the
  // RequiredExp of row 6. At the top level there is no such row, and a full bar with a text takes
  // its place. The saturating add keeps the largest int from overflowing.
  if (const auto* next = ConfigManager::Tables().PlayerLevel.GetOrDefault(SaturatingAdd(model_.Level, 1))) {
    ui->sliderprogress->SetProgress(model_.UsedExp, next->RequiredExp);
  } else {
    ui->sliderprogress->SetProgress(1, "已满级");
  }
  // Turns the hourly rate into a daily one, so 100 an hour reads as 2400 a day.
  ui->speed->SetText("修炼速度：{}/天", SaturatingMul(ConfigManager::Constants().PerHourAddEXP, kHoursPerDay));

  ui->textCanUsedPoint->SetText("可用属性点：{}", model_.Addpoint);
  ui->textZHValue->SetText("{}", model_.ZH);
  ui->textJGValue->SetText("{}", model_.QY);
  ui->textZLValue->SetText("{}", model_.JJ);
  ui->textMLValue->SetText("{}", model_.ML);
  ui->BoxText->SetText("重置次数：{}/1\n每天只有一次", model_.refreshTimes);
}

void VitalSpiritView::RefreshPowerUI() {
  const auto& user = GetModel<UserModel>();
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  ui->PowerSlider->SetProgress(user.Power(), constants.UserMaxPowerNum);
  // There is nothing to wait for at the maximum. With a maximum of 30, the timer shows at 29 and
  // is hidden at 30.
  ui->PowerTimerText->SetActive(user.Power() < constants.UserMaxPowerNum);
  ui->PowerTimerText->SetText("{}后恢复{}点体力", StaticHelper::ToTimeFormat(user.SecondsToNextPower()),
                              constants.RecoverPowerNum);
}

void VitalSpiritView::PlayExpGainEffect() {
  const int exp = ItemHelper::GetCount(kExpItemId);
  // Only a rise plays the effect: from 100 to 150 it does, from 150 to 120 it does not. A gain
  // that comes while the effect is still on screen does not start it again.
  if (exp > lastExp_ && !ui->UpSkeletonAnim->IsActiveSelf()) ui->UpSkeletonAnim->PlayOnceAndHide("animation");
  // Stored even when nothing was played, so that the next call compares with the latest count and
  // not with an older peak.
  lastExp_ = exp;
}

void VitalSpiritView::PlayLevelUpEffect() {
  ui->clikUp->PlayOnceAndHide();
  PlaySound("SFX/Soul Up.mp3");
}

void VitalSpiritView::ResetAttri() {
  // The answer comes only after the dialog and the ad, when this view may be gone, hence
  // WhileAlive.
  const Action<bool> onPaid = WhileAlive(&VitalSpiritView::OnResetPaid);
  OpenView<CommonSelectView>(
      CommonSelectViewParam{.Content = "是否使用万能券重置属性",
                            .ActionSure = [onPaid] { SDKHelper::WatchRewardAd(onPaid, 1, "广告点1", true); },
                            .BtnImage = Sprite::FromAddress("CommonAtlas/Guanggao_Icon_1_1")});
}

void VitalSpiritView::OnResetPaid(bool isPaid) {
  // An ad that did not pay leaves the points as they were, without a message.
  if (!isPaid) return;
  system_.ResetPoints();
  StartWhileShown(ShowResetOnceKept());
}

// The points given back, and the voucher that paid for them, are on the disk before the screen shows them.
Routine VitalSpiritView::ShowResetOnceKept() {
  co_await StorageManager::Keep();
  RefreshCultivation();
  ShowToast("重置真元成功");
}

}  // namespace Game
