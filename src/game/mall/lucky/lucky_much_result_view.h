// What a hundred draw has brought, one cell for each item.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

struct LuckyMuchResultViewController : UIController {
  Handle<RecyclingList> luckItemScrollView;
  Handle<Button> sureButton, moreButton;
  MORVATH_COMPONENT(UIController, luckItemScrollView, sureButton, moreButton)
};

class LuckyMuchResultView : public View<LuckyMuchResultViewController> {
  void OnCreate() override;
  void OnShow() override;
  void OnMoreBtnClick();
};

}  // namespace Game
