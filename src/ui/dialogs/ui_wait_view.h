// A spinner that blocks input for a while. It runs on real time.
#pragma once

#include "ui/core/view.h"

namespace Tavix {

struct UIWaitViewParam : UIViewParam {
  float speed = -30;  // degrees a step; negative is clockwise
  float interval = 0.05F;
  float duration = 5;  // 0 or less never ends
};

struct UIWaitViewController : UIController {
  Handle<SceneObject> target;
  MORVATH_COMPONENT(UIController, target)
};

class UIWaitView : public View<UIWaitViewController, UIWaitViewParam> {
  void OnShow() override;
  Routine Spin(UIWaitViewParam param);
};

}  // namespace Tavix
