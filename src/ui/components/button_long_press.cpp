#include "ui/components/button_long_press.h"

namespace Tavix {

void ButtonLongPress::OnPointerDown(const PointerEvent& /*event*/) {
  held = onUp = false;
  hold_.Cancel();
  hold_ = StartTimer(holdTime, {this, &ButtonLongPress::BeginLongPress});
}

void ButtonLongPress::OnPointerUp(const PointerEvent& /*event*/) {
  // A press that left the button is over already.
  const bool isClick = !held && !onUp;
  EndPress();
  if (isClick) onClick.InvokeGuarded();
}

void ButtonLongPress::BeginLongPress() {
  held = onPress = true;
  onLongPress.InvokeGuarded();
}

void ButtonLongPress::EndPress() {
  hold_.Cancel();
  onPress = false;
  onUp = true;
}

}  // namespace Tavix
