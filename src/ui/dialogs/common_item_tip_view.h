// Describes one item, and says how many the player owns. A tap anywhere closes it.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/core/view.h"

namespace Tavix {

struct CommonItemTipViewParam : UIViewParam {
  Vec2 pos;  // of the panel, from the centre of the screen
  int ItemId = 0;
  bool HasAnimation = true;  // when it closes
};

struct CommonItemTipViewController : UIController {
  Handle<SceneObject> mainPanel;
  Handle<Text> name, desc, hasNum;
  Handle<Image> IconBg, Icon, suiPianImage, Bg;
  MORVATH_COMPONENT(UIController, mainPanel, name, desc, hasNum, IconBg, Icon, suiPianImage, Bg)
};

class CommonItemTipView : public View<CommonItemTipViewController, CommonItemTipViewParam> {
  void OnShow() override;
};

}  // namespace Tavix
