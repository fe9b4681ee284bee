// A button that uses up one item at a tap, and one after another while it is held. Holding saves once, at its end.
#pragma once

#include "engine/widgets/button.h"
#include "game/namespace.h"
#include "ui/components/button_long_press.h"

namespace Game {

class HoldToUseButton : public Component {
 public:
  // Uses one. It is told whether to save, which a tap does; answering false ends a hold.
  Delegate<bool(bool isSave)> use;

  float btnSoulInterval = 0.1F;  // real seconds between two uses of a hold
  Handle<Button> button;
  Handle<ButtonLongPressUpSound> longPress;
  MORVATH_COMPONENT(Component, btnSoulInterval, button, longPress)

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDisabled() override { EndHold(); }
  void EndHold();

  std::optional<double> lastTriggerTime_;  // during a hold
  bool isRefused_ = false;
};

}  // namespace Game
