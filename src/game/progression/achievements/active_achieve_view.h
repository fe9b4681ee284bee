// Announces one achievement. Several that are unlocked together stack.
#pragma once

#include "game/progression/progression_screens.h"
#include "ui/screen.h"

namespace Game {

struct ActiveAchieveViewController : UIController {
  Handle<Image> Icon;
  Handle<Text> textContent;
  Handle<Button> buttonConfirm;
  MORVATH_COMPONENT(UIController, Icon, textContent, buttonConfirm)
};

// An instance shows the one row that its own param names, so each unlocked achievement needs an
// instance of its own, closed by its own confirm button.
class ActiveAchieveView : public View<ActiveAchieveViewController, ActiveAchieveParam> {
  bool IsSingleton() const override { return false; }
  void OnCreate() override { CloseOnClick(ui->buttonConfirm); }
  void OnShow() override;
};

}  // namespace Game
