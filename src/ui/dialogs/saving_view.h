// Says that the game is saving, while what the player has just won or paid for waits for the disk. It blocks the
// screen beneath it; a dialog that asks the player something comes above it.
#pragma once

#include "ui/core/view.h"

namespace Tavix {

struct SavingViewController : UIController {
  Handle<SceneObject> turnSp;
  MORVATH_COMPONENT(UIController, turnSp)
};

class SavingView : public View<SavingViewController> {
  void OnShow() override;
  Routine Spin();
};

}  // namespace Tavix
