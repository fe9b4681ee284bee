// Lists what a pack holds, and buys it on confirmation.
#pragma once

#include "game/mall/mall_item_data.h"
#include "ui/screen.h"

namespace Game {

struct MallBuyTipsViewParam : UIViewParam {
  Action<> CallBack;  // runs after the confirmation
  MallItemData ItemData;
};

struct MallBuyTipsViewController : UIController {
  Handle<ItemGainsScrollView> ScrollView;
  Handle<Button> SureBtn;
  Handle<Image> priceImage;
  Handle<Text> priceText;
  MORVATH_COMPONENT(UIController, ScrollView, SureBtn, priceImage, priceText)
};

class MallBuyTipsView : public View<MallBuyTipsViewController, MallBuyTipsViewParam> {
  void OnCreate() override;
  void OnShow() override;
  void onClickSureBtn();
};

}  // namespace Game
