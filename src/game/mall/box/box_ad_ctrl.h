// The button of one ad box. The day's first opening is free; each later one takes an advertisement.
#pragma once

#include "config/feature/ad_box.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/namespace.h"

namespace Game {

class BoxAdCtrl : public Component {
 public:
  void SetLeftNum();
  // Shows the cooldown while any of it is left.
  void UpdateBtnInfo(int seconds);

  cfg::ADBoxType BindADBoxType = cfg::ADBoxType::LingYu;
  Handle<Button> imgBtn;
  Handle<Text> txtLeftTimes, txtTime;
  Handle<SceneObject> imgAd, freeTag;
  MORVATH_COMPONENT(Component, BindADBoxType, imgBtn, txtLeftTimes, txtTime, imgAd, freeTag)

 private:
  void OnCreated() override { imgBtn->onClick.Set({this, &BoxAdCtrl::Open}); }
  void Open() const;
};

}  // namespace Game
