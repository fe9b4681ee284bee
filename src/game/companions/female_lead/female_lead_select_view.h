// The step of a life's start at which one of the partners becomes its female lead.
#pragma once

#include "game/companions/partner/partner_heads.h"
#include "game/companions/partner/partner_look.h"

namespace Game {

struct FemaleLeadSelectViewController : UIController {
  Handle<SkeletonGraphic> figure;
  Handle<Text> partnerName;
  Handle<PartnerHeadRow> headRow;
  Handle<Button> nv_01detailButton, wenhao, gonextButtonn, buttonBack;
  MORVATH_COMPONENT(UIController, figure, partnerName, headRow, nv_01detailButton, wenhao, gonextButtonn, buttonBack)
};

class FemaleLeadSelectView : public View<FemaleLeadSelectViewController> {
 public:
  int PartnerID() const { return partnerID_; }
  void SetPartnerID(int partnerID);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnShowSelectFemaleInfoClick();
  void OnGotoNextScenceClick();

  int partnerID_ = 0;
};

}  // namespace Game
