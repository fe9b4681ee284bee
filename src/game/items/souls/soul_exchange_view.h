// Decomposes the fragments of a soul at the top level into all-purpose ones.
#pragma once

#include "game/items/souls/soul_widgets.h"

namespace Game {

struct SoulExchangeViewController : UIController {
  Handle<ItemCell> leftItem, rightItem;
  Handle<Text> leftNum, rightNum, exchangeLabel;
  Handle<Button> cancelBtn, SureBtn;
  MORVATH_COMPONENT(UIController, leftItem, rightItem, leftNum, rightNum, exchangeLabel, cancelBtn, SureBtn)
};

class SoulExchangeView : public View<SoulExchangeViewController, SoulViewParam> {
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Game
