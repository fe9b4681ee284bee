// A titled list of the bonuses that count in percent, with values that its caller gives.
#pragma once

#include "game/liferun/run_screens.h"
#include "ui/screen.h"

namespace Game {

struct AttrViewController : UIController {
  Handle<Text> Title;
  Handle<CellGroup> Content;
  MORVATH_COMPONENT(UIController, Title, Content)
};

class AttrView : public View<AttrViewController, AttrViewParam> {
  void OnShow() override;
};

}  // namespace Game
