// The level pass: a reward for each soul level, and extra ones for whoever buys the pass.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

struct UpgradeRewardViewController : UIController {
  Handle<Button> PurchaseButton;
  Handle<Text> PurchaseText, LevelText;
  Handle<SceneObject> PurchaseSkeleton;
  Handle<RecyclingList> RewardScrollView, Adapter;  // the pass's own gifts; the levels
  MORVATH_COMPONENT(UIController, PurchaseButton, PurchaseText, LevelText, PurchaseSkeleton, RewardScrollView, Adapter)
};

class UpgradeRewardView : public View<UpgradeRewardViewController> {
  void OnCreate() override;
  void OnShow() override;
  void OnFocus() override { SetPurchaseButtonState(); }

  void SetPurchaseButtonState();
  void SetUpgradeRewardAdapter();
  void OnPurchaseButtonClick();
};

}  // namespace Game
