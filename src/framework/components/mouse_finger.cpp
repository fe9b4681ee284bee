/*
 * Polls the input once a frame and sends buttons and touches through one relay, which picks the
 * events to raise.
 */
#include "framework/components/mouse_finger.h"

#include "engine/core/global.h"
#include "engine/input/input.h"

namespace Tavix {

void MouseFinger::OnUpdate() {
  constexpr int kMouseButtons = 3;
  const Input& input = Global<Input>();
  for (int button = 0; button < kMouseButtons; ++button) {
    Relay({input.MousePosition(), button}, input.WasMousePressed(button), input.IsMouseHeld(button),
          input.WasMouseReleased(button));
  }
  int index = 0;
  for (const PointerInput& touch : input.Touches()) {
    // Touches count from 0 just as buttons do, so the index alone doesn't tell the first touch
    // from button 0.
    Relay({touch.position, index++}, touch.phase == PointerPhase::Began, touch.phase == PointerPhase::Moved,
          touch.phase == PointerPhase::Ended);
  }
}

void MouseFinger::Relay(MouseFingerEvent event, bool began, bool moved, bool ended) const {
  if (began) onInputBegin.Invoke(event);
  // A press and release within one frame raises begin, move and end, in this order.
  if (began || moved) onInputMove.Invoke(event);
  if (ended) onInputEnd.Invoke(event);
}

}  // namespace Tavix
