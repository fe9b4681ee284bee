// The host of the overflow gifts: a screen when the player asks for it, a pop-up when the game offers it.
#pragma once

#include "game/mall/mall_screens.h"
#include "ui/screen.h"

namespace Game {

struct ActivityMainViewController : UIController {
  Handle<SceneObject> Frame, Content, PopupCloseBtn;
  MORVATH_COMPONENT(UIController, Frame, Content, PopupCloseBtn)
};

class ActivityMainView : public View<ActivityMainViewController, ActivityMainViewParam> {
  void OnShow() override {
    const bool isScreen = !TryParam() || Param().IsShowBg;
    ui->Frame->SetActive(isScreen);
    ui->PopupCloseBtn->SetActive(!isScreen);
    OpenSubview<OverFlowGiftView>({this, ui->Content});
  }
};

}  // namespace Game
