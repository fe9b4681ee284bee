// The life's immortal, and the talent taken at each of its stages.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

struct ImmortalDetailViewController : UIController {
  Handle<Button> exitButton;
  Handle<Text> immortalName, immortalGainsDes;
  Handle<SkeletonGraphic> pet;
  MORVATH_COMPONENT(UIController, exitButton, immortalName, immortalGainsDes, pet)
};

class ImmortalDetailView : public View<ImmortalDetailViewController> {
  void OnShow() override;
};

}  // namespace Game
