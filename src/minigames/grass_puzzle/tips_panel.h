// Shows a picture of how a level of the grass puzzle is solved.
#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/namespace.h"

namespace Game {

class TipsPanel : public Component {
 public:
  void InitPanel(int level);
  void Click_Back() { SetActive(false); }

  std::vector<Handle<Sprite>> tipsSpArray;
  Handle<Image> tipsImg, bgImg;
  Handle<Button> backBtn;
  MORVATH_COMPONENT(Component, tipsSpArray, tipsImg, bgImg, backBtn)

 private:
  void OnCreated() override { backBtn->onClick.Set({this, &TipsPanel::Click_Back}); }
};

}  // namespace Game
