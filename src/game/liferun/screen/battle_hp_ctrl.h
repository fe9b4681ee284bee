// A bar of the character's HP or shield.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class BattleHPCtrl : public Component {
 public:
  // Shares are from 0 to 1.
  void Restore(float share);
  // Answers the seconds that it takes. Without `seconds`, the further it goes the longer.
  float SetTargetHP(float share, float seconds = 0);

 private:
  float target_ = 1;
  Tween tween_;
};

}  // namespace Game
