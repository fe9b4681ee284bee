// The character sheet of the life: its period, and all that counts in percent.
#pragma once

#include <vector>

#include "game/liferun/run_screens.h"
#include "game/liferun/screen/detail_bubble.h"
#include "ui/screen.h"

namespace Game {

struct RoleViewController : UIController {
  Handle<Text> textPeriod;
  Handle<CellGroup> hurts, immunes, attrPers, equPers;
  Handle<RecyclingList> talents;
  Handle<Button> buttonRebirth;
  Handle<DetailBubble> bubble;
  MORVATH_COMPONENT(UIController, textPeriod, hurts, immunes, attrPers, equPers, talents, buttonRebirth, bubble)
};

class RoleView : public View<RoleViewController> {
  void OnCreate() override;
  void OnShow() override;
  // Follows the life's talents while the sheet is open, since a talent may come or go with it on top.
  void ShowTalents();

  std::vector<int> shownTalents_;
};

}  // namespace Game
