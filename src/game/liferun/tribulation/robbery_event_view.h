// Plays the tribulation that the character has come through, announces it, and closes.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/liferun/run_screens.h"
#include "ui/screen.h"

namespace Game {

struct RobberyEventViewController : UIController {
  Handle<SkeletonGraphic> skeletonEff;
  MORVATH_COMPONENT(UIController, skeletonEff)
};

class RobberyEventView : public View<RobberyEventViewController, RobberyEventViewParam> {
  void OnShow() override;
  Task<> Play(RobberyEventViewParam param);

  Task<> playing_;
};

}  // namespace Game
