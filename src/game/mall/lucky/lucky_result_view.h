// What a single draw or a ten draw has brought, turned over card by card.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/mall/lucky/lucky_system.h"
#include "ui/screen.h"

namespace Game {

// A card keeps its place while it is hidden, so that the others do not move as it appears.
class LuckyItemGainsHolder : public Component {
 public:
  void Prepare(const cfg::Lucky::LuckyItemCfg& pick);
  void Reveal() const;

  Handle<SceneObject> Views;
  Handle<ItemCell> Goods;
  Handle<SkeletonGraphic> SkeletonAnim;
  MORVATH_COMPONENT(Component, Views, Goods, SkeletonAnim)
};

struct LuckyResultViewController : UIController {
  Handle<CellGroup> luckItemScrollView;
  Handle<Button> sureButton, moreButton;
  Handle<Text> moreText;
  Handle<SceneObject> ObjMask;
  MORVATH_COMPONENT(UIController, luckItemScrollView, sureButton, moreButton, moreText, ObjMask)
};

class LuckyResultView : public View<LuckyResultViewController> {
  void OnCreate() override;
  void OnShow() override;
  Routine RevealCards();
  void OnMoreBtnClick();
  bool IsSingleDraw() const { return ui->luckItemScrollView->Count() == 1; }
};

}  // namespace Game
