// The panel of a female lead's stages, which slides in from the right edge of a show screen.
#pragma once

#include "game/companions/female_lead/partner_manager.h"
#include "ui/screen.h"

namespace Game {

class UIFemaleLeadShowInfo : public Component {
 public:
  void SetDefines(const Partner& partner);

  Handle<Button> arrowButton;
  Handle<RecyclingList> partnerEffectListAdapter;
  MORVATH_COMPONENT(Component, arrowButton, partnerEffectListAdapter)

 private:
  void OnCreated() override { arrowButton->onClick.Set({this, &UIFemaleLeadShowInfo::OnHideOrShowInfoClick}); }
  void OnHideOrShowInfoClick();

  bool isShow_ = false;
};

}  // namespace Game
