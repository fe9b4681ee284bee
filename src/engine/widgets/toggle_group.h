// Lets at most one of the toggles below it be on.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;  // whether a tap on the toggle that is on turns it off
  MORVATH_COMPONENT(Component, allowSwitchOff)
};

}  // namespace Engine
