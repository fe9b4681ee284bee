// Shows the smoothed frame time, in its own text or in one that it puts on a canvas.
#pragma once

#include "engine/widgets/text.h"
#include "framework/namespace.h"

namespace Tavix {

class FPSDisplay : public Component {
 public:
  bool setTargetFPSTo60 = true;
  OptionalHandle<Text> text;
  MORVATH_COMPONENT(Component, setTargetFPSTo60, text)

 private:
  void OnStart() override;
  void OnUpdate() override;

  float deltaTime_ = 0;
};

}  // namespace Tavix
