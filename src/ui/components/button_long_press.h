// Tells a click from a long press, and says whether a long press is being held.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "framework/namespace.h"

namespace Tavix {

class ButtonLongPress : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& /*event*/) override { EndPress(); }

  Event<> onClick;
  Event<> onLongPress;

  bool held = false;     // the latest press became a long one
  bool onPress = false;  // and is still down
  bool onUp = false;     // the latest press is over

  float holdTime = 0.6F;
  MORVATH_COMPONENT(Component, holdTime)

 private:
  void OnDisabled() override { EndPress(); }
  void BeginLongPress();
  void EndPress();

  Timer hold_;
};

// The name under which the elixir and gift buttons carry it. The sound is their ButtonEffect's.
class ButtonLongPressUpSound : public ButtonLongPress {};

}  // namespace Tavix
