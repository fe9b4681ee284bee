// A show screen of the current female lead, with the bonuses of all the leads' favour.
#pragma once

#include "game/companions/female_lead/lead_info_view.h"
#include "game/companions/female_lead/lead_show_info.h"

namespace Game {

struct FemaleIngameViewController : UIController {
  Handle<Button> exitButton;
  Handle<SkeletonGraphic> figure;
  Handle<Text> FemaleName;
  Handle<CellGroup> bonuses;
  Handle<UIFemaleLeadShowInfo> uiFemaleLeadShowInfo;
  MORVATH_COMPONENT(UIController, exitButton, figure, FemaleName, bonuses, uiFemaleLeadShowInfo)
};

class FemaleIngameView : public View<FemaleIngameViewController> {
  void OnShow() override;
};

}  // namespace Game
