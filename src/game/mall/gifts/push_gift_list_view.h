// The pushed gifts that are on sale, each with the time that it has left.
#pragma once

#include "game/mall/gifts/pack_face.h"

namespace Game {

class PushGiftItem : public Component {
 public:
  void UpdateViews(const MallItemData& pack);

  Handle<PackFace> Face;
  Handle<SceneObject> OnceMark;
  Handle<Text> TimeText;
  MORVATH_COMPONENT(Component, Face, OnceMark, TimeText)

 private:
  void OnUpdate() override;
  void ShowTimeLeft();

  std::optional<double> expiry_;  // while it counts down
};

struct PushGiftListViewController : UIController {
  Handle<RecyclingList> Gifts;
  MORVATH_COMPONENT(UIController, Gifts)
};

class PushGiftListView : public View<PushGiftListViewController> {
  void OnShow() override;
  void RefreshUI();
};

}  // namespace Game
