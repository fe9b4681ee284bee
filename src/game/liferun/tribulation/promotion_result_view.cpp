/*
 * Plays the promotion sound and animation, names the period the life now stands in, and leaves a
 * routine running that closes the view after 2.5 seconds.
 */
#include "game/liferun/tribulation/promotion_result_view.h"

#include "game/state/life/user_data_manager.h"
#include "ui/audio/audio_manager.h"

namespace Game {

void PromotionResultView::OnShow() {
  PlaySound("SFX/Administrator Up.mp3");
  ui->kSkeletonAnim->Play("animation");
  const cfg::PeriodDefine* period = CurrentLife().PromotionCtrl.CurPeriodDefine();
  // Without a current period the name stays blank.
  ui->txtDesc->SetText("恭喜晋升为：{}", period ? period->Name : "");
  StartWhileShown(CloseLater());
}

Routine PromotionResultView::CloseLater() {
  constexpr double kSecondsShown = 2.5;
  co_await WaitForSeconds(kSecondsShown);
  Close();
}

}  // namespace Game
