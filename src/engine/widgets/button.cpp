/*
 * A tap is judged by CanClick at that moment, while drawing multiplies the alpha when either flag
 * is off, so the two can disagree.
 */
#include "engine/widgets/button.h"

#include "engine/canvas/canvas_group.h"

namespace Engine {

bool Button::CanClick() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (CanClick()) onClick.InvokeGuarded();
}

void Button::Affect(CanvasState& state) const {
  if (IsEnabled() && !(interactable_ && looksAble_)) state.alpha *= disabledAlpha_;
}

}  // namespace Engine
