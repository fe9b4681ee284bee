// Asks how many skip-ad cards to spend on the opener's action, and spends them.
#pragma once

#include "game/mall/mall_screens.h"
#include "ui/components/button_helper.h"
#include "ui/screen.h"

namespace Game {

struct SkipAdConsumeViewController : UIController {
  Handle<Text> IntroText, AmountText, CostText;
  Handle<ItemCell> ItemInfoButton;
  Handle<Button> CancelButton, ConfirmButton;
  Handle<ButtonHelper> MinusButton, PlusButton;
  MORVATH_COMPONENT(UIController, IntroText, AmountText, CostText, ItemInfoButton, CancelButton, ConfirmButton,
                    MinusButton, PlusButton)
};

class SkipAdConsumeView : public View<SkipAdConsumeViewController, SkipAdConsumeViewParam> {
  void OnCreate() override;
  void OnShow() override;

  int MaxCost() const;
  void SetCost(int cost);
  // Both wrap around at the end of the range.
  void MinusBtnClick() { SetCost(cost_ > 1 ? cost_ - 1 : MaxCost()); }
  void PlusBtnClick() { SetCost(cost_ < MaxCost() ? cost_ + 1 : 1); }
  void ConfirmConsumption();

  int cost_ = 1;
  int maxCount_ = 0;
};

}  // namespace Game
