// The item bundles of one kind, one to a page.
#pragma once

#include "game/mall/gifts/pack_face.h"
#include "game/mall/gifts/pack_pager.h"
#include "game/mall/mall_screens.h"

namespace Game {

struct BundleViewController : UIController {
  Handle<PackFace> Face;
  Handle<PackPager> Pager;
  MORVATH_COMPONENT(UIController, Face, Pager)
};

class BundleView : public View<BundleViewController, BundleViewParam> {
  void OnShow() override;
  void OnClose() override;
  void RefreshUI();
  void ShowPage(const MallItemData& bundle);
};

}  // namespace Game
