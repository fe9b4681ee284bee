// The overflow gifts, one to a page. It lives inside ActivityMainView, and closes that when all are bought.
#pragma once

#include "game/mall/gifts/pack_face.h"
#include "game/mall/gifts/pack_pager.h"

namespace Game {

struct OverFlowGiftViewController : UIController {
  Handle<PackFace> Face;
  Handle<PackPager> Pager;
  MORVATH_COMPONENT(UIController, Face, Pager)
};

class OverFlowGiftView : public View<OverFlowGiftViewController> {
  void OnShow() override;
  void RefreshUI();
  void ShowPage(const MallItemData& gift);
};

}  // namespace Game
