// A partner's whole favour as one bar, with a mark where each stage begins.
#pragma once

#include "game/namespace.h"
#include "ui/components/cell_group.h"
#include "ui/screen.h"

namespace Game {

class FavourMark : public Component {
 public:
  Handle<Text> stageText, percentText;
  MORVATH_COMPONENT(Component, stageText, percentText)
};

class FavourBar : public Component {
 public:
  void Show(int partnerID);

  Handle<Text> favorabilityText;
  Handle<SceneObject> favorabilitytitle;
  Handle<Slider> favorabilitySlider;
  Handle<CellGroup> marks;  // its pivot is the bar's left end
  MORVATH_COMPONENT(Component, favorabilityText, favorabilitytitle, favorabilitySlider, marks)
};

}  // namespace Game
