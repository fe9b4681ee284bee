// One pass on the card screen: what it gives, how long it still runs, and its price.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class PassPanel : public Component {
 public:
  void Show(int pass);

  Handle<Text> TitleText, DaysText, IntroText, BuyText;
  Handle<Button> BuyButton;
  Handle<CellGroup> Gifts, DailyRewards;
  MORVATH_COMPONENT(Component, TitleText, DaysText, IntroText, BuyText, BuyButton, Gifts, DailyRewards)

 private:
  void ShowPermanentStatus();
};

}  // namespace Game
