// Describes an item of the home bag, and offers to convert it or to go where it is used.
#pragma once

#include "game/state/bag/item.h"
#include "ui/screen.h"

namespace Game {

struct ItemBagTipViewParam : UIViewParam {
  const Game::Item* Item = nullptr;
};

struct ItemBagTipViewController : UIController {
  Handle<Image> goodsBg, goodsIcon, fragmentMark;
  Handle<Text> nameText, descText, rightText;
  Handle<SceneObject> buttonRow;
  Handle<Button> leftBtn, rightBtn;
  MORVATH_COMPONENT(UIController, goodsBg, goodsIcon, fragmentMark, nameText, descText, rightText, buttonRow, leftBtn,
                    rightBtn)
};

class ItemBagTipView : public View<ItemBagTipViewController, ItemBagTipViewParam> {
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Game
