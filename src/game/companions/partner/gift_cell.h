// One gift on the partner screen: a tap gives one, and holding gives one after another.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/companions/hold_to_use_button.h"
#include "game/companions/partner/partner_system.h"
#include "ui/screen.h"

namespace Game {

class GiftItemHolder : public Component {
 public:
  // `onGiven` is told whether the gift was one of a hold.
  void Fill(const GiftData& gift, Action<bool> onGiven);

  Handle<HoldToUseButton> button;
  Handle<Image> giftBG, giftIcon;
  Handle<Text> giftName, giftNum, giftFavorability;
  Handle<SceneObject> doubleTag;
  Handle<SkeletonGraphic> hearts;
  MORVATH_COMPONENT(Component, button, giftBG, giftIcon, giftName, giftNum, giftFavorability, doubleTag, hearts)

 private:
  bool Give(bool isSave);
  void ShowGiven(int left, bool isHeld);
  Routine ShowGivenOnceKept(int left);

  int itemID_ = 0;
  Action<bool> onGiven_;
};

// Plays its first animation once, unless it is playing already.
void Flutter(Handle<SkeletonGraphic> effect);

}  // namespace Game
