// The step of a life's start at which one of the two immortals is chosen.
#pragma once

#include "config/feature/immortal.h"
#include "engine/animation/skeleton_graphic.h"
#include "game/companions/companion_screens.h"
#include "ui/screen.h"

namespace Game {

// One immortal, by its first stage.
class ImmortalCard : public Component {
 public:
  void Show(const cfg::Immortal::ImmortalCfg& stage);

  Handle<SkeletonGraphic> pet;
  Handle<Text> nameText, talentsText;
  MORVATH_COMPONENT(Component, pet, nameText, talentsText)
};

struct ImmortalSelectViewController : UIController {
  Handle<Button> selectFirstImmortalButton, selectSecondImmortalButton, buttonBack;
  MORVATH_COMPONENT(UIController, selectFirstImmortalButton, selectSecondImmortalButton, buttonBack)
};

class ImmortalSelectView : public View<ImmortalSelectViewController> {
  void OnCreate() override;
  void Offer(Handle<Button> card, int immortalType);
};

void ShowImmortal(Handle<SkeletonGraphic> pet, const cfg::Immortal::ImmortalCfg& stage);

}  // namespace Game
