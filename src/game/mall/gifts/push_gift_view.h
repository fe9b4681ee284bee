// The pop-up that presents a gift as it is pushed. Gifts that are pushed together get one each.
#pragma once

#include "game/mall/gifts/pack_face.h"
#include "game/mall/mall_screens.h"

namespace Game {

struct PushGiftViewController : UIController {
  Handle<PackFace> Face;
  Handle<SceneObject> OnceMark;
  MORVATH_COMPONENT(UIController, Face, OnceMark)
};

class PushGiftView : public View<PushGiftViewController, PushGiftViewParam> {
  bool IsSingleton() const override { return false; }
  void OnShow() override;
};

}  // namespace Game
