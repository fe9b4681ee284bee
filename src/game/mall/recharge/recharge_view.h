// The packs of LingYu that real money buys.
#pragma once

#include "game/mall/mall_item_data.h"
#include "ui/screen.h"

namespace Game {

// One cell of the pack list. UpdateViews may run repeatedly on the same cell, so it sets each
// widget anew, including the tips that an earlier pack left visible.
class RechargeItem : public Component {
 public:
  void UpdateViews(const RechargeItemData& pack);

  Handle<Text> name, consumableText, TipsText;
  Handle<Image> giftImage;
  // Both buttons start the same purchase.
  Handle<Button> consumableBtn, bgBtn;
  Handle<SceneObject> Tips, Tips1;  // shown until the first purchase
  MORVATH_COMPONENT(Component, name, consumableText, TipsText, giftImage, consumableBtn, bgBtn, Tips, Tips1)
};

struct RechargeViewController : UIController {
  Handle<Image> ConsumablesImage;
  Handle<Text> ConsumablesNumText;
  Handle<RecyclingList> GridView;
  MORVATH_COMPONENT(UIController, ConsumablesImage, ConsumablesNumText, GridView)
};

// The balance and the list are redrawn separately, so a change of items does not set the list
// again.
class RechargeView : public View<RechargeViewController> {
  void OnShow() override;
  void ShowLingYu();
  void RefreshUI();
};

}  // namespace Game
