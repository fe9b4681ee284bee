// One pack of the limited store.
#pragma once

#include "game/mall/mall_item_data.h"
#include "ui/screen.h"

namespace Game {

// Fill the cell with UpdateViews before calling ShowPurchasesLeft, which reads the stored pack.
class LimitedItem : public Component {
 public:
  void UpdateViews(const MallItemData& model);
  void ShowPurchasesLeft();

  Handle<Image> bg, titleBg;
  Handle<Text> giftName, BuyDesc, BuyLabel;
  Handle<RecyclingList> rewards;
  Handle<Button> BuyBtn;
  MORVATH_COMPONENT(Component, bg, titleBg, giftName, BuyDesc, BuyLabel, rewards, BuyBtn)

 private:
  void ShowQuality();
  void onClickBuyBtn() const;

  // A copy, so the cell does not depend on the list that filled it.
  MallItemData model_;
};

}  // namespace Game
