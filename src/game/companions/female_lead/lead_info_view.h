// The page of what a partner gives as a life's female lead: the sums, and each stage's share.
#pragma once

#include "game/companions/partner/partner_attr_main_view.h"
#include "game/companions/partner/partner_look.h"
#include "ui/components/cell_group.h"

namespace Game {

struct UIShowSelectFemaleInfoViewController : UIController {
  Handle<SkeletonGraphic> femaleFigure;
  Handle<Text> FemaleName;
  Handle<CellGroup> bonuses;
  Handle<RecyclingList> partnerEffectListAdapter;
  MORVATH_COMPONENT(UIController, femaleFigure, FemaleName, bonuses, partnerEffectListAdapter)
};

class UIShowSelectFemaleInfoView : public View<UIShowSelectFemaleInfoViewController, PartnerPageParam> {
  void OnShow() override;
};

// Sixteen texts: each of the eight attributes, and its percentage after it.
void ShowLeadBonuses(CellGroup& texts, const AttrMap& gains);

}  // namespace Game
