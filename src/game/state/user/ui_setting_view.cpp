/*
 * Puts the stored settings on the toggles each time the view is shown, and applies and saves a
 * change as soon as a toggle is switched. There is no confirm step, so closing the view discards
 * nothing.
 */
#include "game/state/user/ui_setting_view.h"

#include "engine/core/runtime.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_model.h"
#include "storage/cloud/cloud_service.h"
#include "ui/audio/audio_manager.h"

namespace Tavix {

void UISettingView::OnShow() {
  const Handle<AudioManager> audio = AudioManager::Instance();
  Bind(*ui->musicToggle, audio->IsMusicOn(), [audio](bool isOn) {
    audio->SetMusicOn(isOn);
    audio->SaveBGMPreferences();
  });
  Bind(*ui->soundToggle, audio->IsSoundOn(), [audio](bool isOn) {
    audio->SetSoundOn(isOn);
    audio->SaveSFXPreferences();
  });

  auto& user = GetModel<Game::UserModel>();
  ui->autoVoucherRow->SetActive(!Game::StaticHelper::BFreeAD());
  // The callback holds the model by reference, so the model has to outlive this binding.
  Bind(*ui->autoVoucherToggle, user.AutoSkipAd, [&user](bool isOn) {
    user.AutoSkipAd = isOn;
    user.SaveData();
  });

  ui->accountText->SetText("本机账号，无需登录，{}", Global<BackendSettings>().url.empty() ? "不联网" : "已设置服务器");
  ui->folderText->SetText(std::filesystem::absolute(Application::PersistentFolder()).string());
}

void UISettingView::Bind(Toggle& toggle, bool isOn, Action<bool> onChanged) {
  // Set without notifying, because showing the stored value is not a change by the player: a
  // callback left from an earlier show would apply and save it again.
  toggle.SetIsOnWithoutNotify(isOn);
  toggle.onValueChanged.Set(std::move(onChanged));
}

}  // namespace Tavix
