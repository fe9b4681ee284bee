// All partners with their stage and favour. Choosing one turns the partner screen beneath it to her.
#pragma once

#include "game/companions/partner/partner_system.h"
#include "ui/screen.h"

namespace Game {

class PartnerItemHolder : public Component {
 public:
  void UpdateViews(const PartnerItemData& partner);

  Handle<Button> selfButton;
  Handle<Image> Icon;
  Handle<Text> nameText, curStage, nextStage;
  Handle<ProgressBar> favorability;
  MORVATH_COMPONENT(Component, selfButton, Icon, nameText, curStage, nextStage, favorability)
};

struct PartnerListViewController : UIController {
  Handle<Button> exitButton;
  Handle<RecyclingList> partnerListScrollView;
  MORVATH_COMPONENT(UIController, exitButton, partnerListScrollView)
};

class PartnerListView : public View<PartnerListViewController> {
  void OnShow() override;
};

}  // namespace Game
