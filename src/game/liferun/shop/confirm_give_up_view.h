// Asks whether to leave the story's shop with nothing bought.
#pragma once

#include "game/liferun/run_screens.h"
#include "ui/screen.h"

namespace Game {

struct ConfirmGiveUpViewController : UIController {
  Handle<Button> buttonClose, buttonConfirm;
  Handle<Text> _dialogInfo;
  MORVATH_COMPONENT(UIController, buttonClose, buttonConfirm, _dialogInfo)
};

class ConfirmGiveUpView : public View<ConfirmGiveUpViewController, ConfirmGiveUpViewParam> {
  void OnCreate() override;
  void OnShow() override;
  void Confirm();

  bool isAnswered_ = false;
};

}  // namespace Game
