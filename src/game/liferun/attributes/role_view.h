// The character sheet of the life: its period, and all that counts in percent.
#pragma once

#include "game/liferun/run_screens.h"
#include "ui/screen.h"

namespace Game {

struct RoleViewController : UIController {
  Handle<Text> textPeriod;
  Handle<CellGroup> hurts, immunes, attrPers, equPers;
  Handle<Button> buttonRebirth;
  MORVATH_COMPONENT(UIController, textPeriod, hurts, immunes, attrPers, equPers, buttonRebirth)
};

class RoleView : public View<RoleViewController> {
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Game
