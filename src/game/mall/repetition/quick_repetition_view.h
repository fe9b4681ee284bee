// Offers quick repetitions of one difficulty: one for an advertisement, or several for as many skip-ad cards.
#pragma once

#include "game/mall/repetition/quick_repetition.h"
#include "ui/screen.h"

namespace Game {

struct QuickRepetitionViewController : UIController {
  Handle<Text> NameText, CostText, PowerText, LeftText, VoucherText;
  Handle<Button> OnceBtn, ManyBtn;
  MORVATH_COMPONENT(UIController, NameText, CostText, PowerText, LeftText, VoucherText, OnceBtn, ManyBtn)
};

class QuickRepetitionView : public View<QuickRepetitionViewController, QuickRepetitionViewParam> {
  void OnCreate() override;
  void OnShow() override;
  void Refresh();
  void RepeatOnce() const;
  void RepeatMany() const;
};

}  // namespace Game
