// One row of a sheet of attributes.
#pragma once

#include "engine/widgets/text.h"
#include "game/namespace.h"

namespace Game {

class AttrLine : public Component {
 public:
  Handle<Text> label, value;
  Handle<SceneObject> capMark;
  MORVATH_COMPONENT(Component, label, value, capMark)
};

}  // namespace Game
