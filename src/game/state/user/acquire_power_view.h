// The two ways to more stamina: for LingYu, or as an advertisement's reward.
#pragma once

#include "game/namespace.h"
#include "ui/components/item_cell.h"
#include "ui/core/view.h"

namespace Game {

struct AcquirePowerViewController : UIController {
  Handle<Text> powerText, recoveryText, lingYuText, priceText, buyLeftText, adLeftText, adButtonText;
  Handle<ItemCell> buyItem, adItem;
  Handle<Button> buyButton, adButton;
  MORVATH_COMPONENT(UIController, powerText, recoveryText, lingYuText, priceText, buyLeftText, adLeftText, adButtonText,
                    buyItem, adItem, buyButton, adButton)
};

class AcquirePowerView : public View<AcquirePowerViewController> {
  void OnCreate() override;
  void OnShow() override;
  void Refresh();
};

}  // namespace Game
