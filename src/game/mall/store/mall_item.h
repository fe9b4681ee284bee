// One entry on the shelf of a currency store. Its price buys it; its picture says what it holds.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/mall/mall_events.h"
#include "game/mall/mall_item_data.h"
#include "ui/screen.h"

namespace Game {

class MallItem : public Component {
 public:
  void UpdateViews(const MallItemData& model);
  void ShowPrice();
  void PlayPurchaseSuccessAnimation(const StorePurchaseEvent& purchase);

  Handle<Text> name, leftTopText, consumablesNum, restrictionsNum;
  Handle<ItemCell> goods;
  Handle<Image> giftImage, consumablesImage;
  Handle<Button> BuyBtn, BuyTipsBtn;
  Handle<SceneObject> discountBadge, endImage;
  Handle<SkeletonGraphic> Animation;
  MORVATH_COMPONENT(Component, name, leftTopText, consumablesNum, restrictionsNum, goods, giftImage, consumablesImage,
                    BuyBtn, BuyTipsBtn, discountBadge, endImage, Animation)

 private:
  void ShowPicture();
  void ShowDiscount();
  void ShowLimit();
  void onClickBuyBtn() const;
  void onClickBuyTipsBtn() const;

  MallItemData model_;
};

}  // namespace Game
