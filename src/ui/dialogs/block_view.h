// Blocks input while the game loads or waits for the server. It runs on game time.
#pragma once

#include "ui/core/view.h"

namespace Tavix {

struct BlockViewController : UIController {
  Handle<SceneObject> turnSp;
  MORVATH_COMPONENT(UIController, turnSp)
};

class BlockView : public View<BlockViewController> {
 public:
  // Whether a blocker gives up after seven seconds. The value also holds for later blockers.
  static bool CanAutoHide();
  static void SetCanAutoHide(bool canAutoHide);

 private:
  void OnShow() override;
  Routine Spin();
};

}  // namespace Tavix
