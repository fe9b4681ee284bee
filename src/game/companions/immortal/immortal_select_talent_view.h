// The talent that an immortal offers at a new stage. It stays until the talent is taken.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/companions/immortal/immortal_offer.h"
#include "ui/screen.h"

namespace Game {

struct ImmortalSelectTalentViewController : UIController {
  Handle<SkeletonGraphic> pet, petRefresh;
  Handle<Image> ADimage;
  Handle<Text> talentAttrDes, lv;
  Handle<Button> refreshButton, selectTalentButton;
  MORVATH_COMPONENT(UIController, pet, petRefresh, ADimage, talentAttrDes, lv, refreshButton, selectTalentButton)
};

class ImmortalSelectTalentView : public View<ImmortalSelectTalentViewController, ImmortalSelectTalentViewParam> {
  void OnCreate() override;
  void OnShow() override;

  void Offer(int talentID);
  void OnAdvanceButtonClick();
  void GetReward();
  Routine OfferOnceKept(int talentID);
  void OnSelectTalentClick();

  int talentID_ = 0;
};

}  // namespace Game
