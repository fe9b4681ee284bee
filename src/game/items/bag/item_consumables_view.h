// Turns a chosen amount of one item into what its row's ExChange2 names.
#pragma once

#include "game/state/bag/item.h"
#include "ui/components/button_helper.h"
#include "ui/screen.h"

namespace Game {

// Ties the exchange screen to one item: the parameter carries it in, the controller holds the
// widgets, and the view keeps only the chosen amount between calls.
struct ItemConsumablesViewParam : UIViewParam {
  const Item* leftItem = nullptr;
};

struct ItemConsumablesViewController : UIController {
  Handle<ItemCell> leftGoods, rightGoods;
  Handle<Text> leftDescText, rightDescText, numText;
  Handle<ButtonHelper> minusBtn, plusBtn;
  Handle<Engine::Slider> Slider;
  Handle<Button> leftBtn, rightBtn;
  MORVATH_COMPONENT(UIController, leftGoods, rightGoods, leftDescText, rightDescText, numText, minusBtn, plusBtn,
                    Slider, leftBtn, rightBtn)
};

class ItemConsumablesView : public View<ItemConsumablesViewController, ItemConsumablesViewParam> {
  void OnCreate() override;
  void OnShow() override;

  // Dereferences unchecked, so whoever opens the screen must set leftItem and keep that item alive
  // while it is open.
  const Item& Given() const { return *Param().leftItem; }
  void Choose(int num);
  void AddOne();
  void OnSlide(float share);
  void UpdateText() const;
  void Confirm();

  // From 0 to the item's LeftNum.
  int curNum_ = 0;
};

}  // namespace Game
