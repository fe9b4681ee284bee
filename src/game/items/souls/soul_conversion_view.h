// Turns all-purpose fragments into those of one soul, by the level.
#pragma once

#include "game/items/souls/soul_fragments.h"
#include "game/items/souls/soul_widgets.h"
#include "ui/components/button_helper.h"

namespace Game {

struct SoulConversionViewController : UIController {
  Handle<ItemCell> LeftItem, RightItem;
  Handle<Text> LeftCountMsg, LevelTxt, LevelUpTxt, ConsumeTxt;
  Handle<ProgressBar> Process;
  Handle<ButtonHelper> MinusBtn, PlusBtn;
  Handle<Button> CancelBtn, SureBtn;
  MORVATH_COMPONENT(UIController, LeftItem, RightItem, LeftCountMsg, LevelTxt, LevelUpTxt, ConsumeTxt, Process,
                    MinusBtn, PlusBtn, CancelBtn, SureBtn)
};

// Step takes a signed change, and each change of the choice must be followed by ShowChoice, as the
// widgets don't follow it by themselves.
class SoulConversionView : public View<SoulConversionViewController, SoulViewParam> {
  void OnCreate() override;
  void OnShow() override;

  void Step(int levels);
  void ShowChoice() const;

  // Empty until the first OnShow, since a SoulConversion needs its soul. Step and ShowChoice read
  // it without a check.
  std::optional<SoulConversion> choice_;
};

}  // namespace Game
