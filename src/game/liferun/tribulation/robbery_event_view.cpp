#include "game/liferun/tribulation/robbery_event_view.h"

#include "ui/audio/audio_manager.h"
#include "ui/core/view_cover.h"

namespace Game {

void RobberyEventView::OnShow() {
  if (playing_.IsDone()) playing_ = Play(Param());
}

Task<> RobberyEventView::Play(RobberyEventViewParam param) {
  constexpr double kSecondsBefore = 0.5;
  constexpr double kSecondsAfter = 2;
  PlaySound(fmt::format("SFX/{}.mp3", param.soundName));
  co_await Delay(kSecondsBefore);
  ui->skeletonEff->SetActive(true);
  co_await ui->skeletonEff->PlayToEnd(param.animName);
  // The step that brought the tribulation may have opened a dialog over it meanwhile (the achievement of the new
  // period): the news waits until the player has closed that, rather than lying over its medal, and the view stays.
  co_await UntilUncovered(Handle<UIView>(this));
  ShowToast("渡劫成功");
  co_await Delay(kSecondsAfter);
  ui->skeletonEff->SetActive(false);
  Close();
}

}  // namespace Game
