// Announces the period that the life has reached, and closes.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/liferun/run_screens.h"
#include "ui/screen.h"

namespace Game {

struct PromotionResultViewController : UIController {
  Handle<Text> txtDesc;
  Handle<SkeletonGraphic> kSkeletonAnim;
  MORVATH_COMPONENT(UIController, txtDesc, kSkeletonAnim)
};

class PromotionResultView : public View<PromotionResultViewController> {
  void OnShow() override;
  Routine CloseLater();
};

}  // namespace Game
