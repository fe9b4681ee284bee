// Lets the player choose the channel by which the next purchase is paid.
#pragma once

#include "game/mall/mall_screens.h"
#include "ui/screen.h"

namespace Game {

struct PaySelectViewController : UIController {
  Handle<Button> WXPayBtn, ZFBPayBtn;
  MORVATH_COMPONENT(UIController, WXPayBtn, ZFBPayBtn)
};

class PaySelectView : public View<PaySelectViewController, PaySelectViewParam> {
  void OnCreate() override;
  void Choose(PayChannel channel);
};

}  // namespace Game
