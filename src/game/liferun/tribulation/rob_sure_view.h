// Asks whether to face the tribulation now, and shows what the next period would bring.
#pragma once

#include "game/liferun/run_screens.h"
#include "ui/screen.h"

namespace Game {

struct RobSureViewController : UIController {
  Handle<Text> textDesc, textUpDesc, textPeriod, textNextPeriod;
  Handle<Image> imgIcon, imgPeriod, imgNextPeriod;
  Handle<SceneObject> periods;
  Handle<Button> btnSure, btnCancel;
  MORVATH_COMPONENT(UIController, textDesc, textUpDesc, textPeriod, textNextPeriod, imgIcon, imgPeriod, imgNextPeriod,
                    periods, btnSure, btnCancel)
};

class RobSureView : public View<RobSureViewController, RobSureViewParam> {
  void OnShow() override;
  void Answer(Action<> action);

  bool isAnswered_ = false;
};

}  // namespace Game
