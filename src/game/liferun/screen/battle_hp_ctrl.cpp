/*
 * Moves a slider to a share, at once or by a linear tween that replaces the one before.
 */
#include "game/liferun/screen/battle_hp_ctrl.h"

namespace Game {

void BattleHPCtrl::Restore(float share) {
  tween_.Kill();
  target_ = share;
  GetComponent<Slider>()->SetValue(share);
}

float BattleHPCtrl::SetTargetHP(float share, float seconds) {
  constexpr float kLongest = 0.8F;
  // Without `seconds`, going from 1 to 0.7 takes 0.3 s; no run takes over 0.8 s.
  seconds = std::min(seconds > 0 ? seconds : std::abs(target_ - share), kLongest);
  target_ = share;
  const Handle<Slider> bar = GetComponent<Slider>();
  tween_.Kill();
  tween_ = Tweens::Float(this, bar->Value(), share, seconds, [bar](float value) { bar->SetValue(value); });
  tween_.SetEase(Ease::Linear);
  return seconds;
}

}  // namespace Game
