// Two pages that are never seen together: the limited packs, inside the store, and the mystery boxes, as a screen.
#pragma once

#include "game/mall/box/box_ad_ctrl.h"
#include "game/mall/mall_screens.h"
#include "ui/screen.h"

namespace Game {

struct LimitedMallViewController : UIController {
  Handle<SceneObject> OffersPage, BoxesPage;
  Handle<RecyclingList> ScrollView;
  Handle<Text> TimeText, BoxResetTimeText;
  std::vector<Handle<BoxAdCtrl>> BoxAdCtrls;
  Handle<Button> BoxGetAllBtn;
  MORVATH_COMPONENT(UIController, OffersPage, BoxesPage, ScrollView, TimeText, BoxResetTimeText, BoxAdCtrls,
                    BoxGetAllBtn)
};

class LimitedMallView : public View<LimitedMallViewController, LimitedMallViewParam> {
  void OnCreate() override;
  void OnShow() override;

  void ShowOffers();
  void RefreshGridList();
  void UpDateTime();

  void ShowBoxes();
  void UpdateBoxAdCtrlInfo();
  static void OnBoxGetAllBtn();
};

}  // namespace Game
