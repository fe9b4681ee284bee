// Two ways for a widget to draw the eye, for as long as it exists.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "game/namespace.h"

namespace Game {

// Hops on the spot.
class ItemJump : public Component {
 public:
  float jumpPower = 20;
  int numJumps = 10000;
  float duration = 10000;
  MORVATH_COMPONENT(Component, jumpPower, numJumps, duration)

 private:
  void OnStart() override { Tweens::LocalJump(this, Transform().LocalPosition(), jumpPower, numJumps, duration); }
};

// Darts out and back.
class ItemMove : public Component {
 public:
  Vec2 dest{0, 50};
  float lastTime = 2;
  MORVATH_COMPONENT(Component, dest, lastTime)

 private:
  void OnStart() override { Tweens::PunchPosition(this, dest, lastTime).SetLoops(kLoopForever); }
};

}  // namespace Game
