// What a partner gives a life, on two tabs: as its female lead, and through her relic.
#pragma once

#include "game/companions/companion_screens.h"
#include "ui/screen.h"

namespace Game {

// What either tab's page is opened with.
struct PartnerPageParam : UIViewParam {
  PartnerScope Type = PartnerScope::OnePartner;
  int PartnerId = 0;
};

struct PartnerAttrMainViewController : UIController {
  Handle<SceneObject> Content;
  Handle<TabBar> BottomObj;
  Handle<Button> CloseBtn;
  MORVATH_COMPONENT(UIController, Content, BottomObj, CloseBtn)
};

class PartnerAttrMainView : public View<PartnerAttrMainViewController, PartnerAttrMainViewParam> {
  void OnCreate() override;
  void OnShow() override;
  void OnClickBtn(int tab);

  int tab_ = PartnerAttrMainViewParam::kLeadTab;
};

}  // namespace Game
