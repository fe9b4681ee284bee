// The base of the widgets that hold a value the player can change.
#pragma once

#include "engine/canvas/touch_area.h"
#include "engine/input/pointer_event.h"

namespace Engine {

class Control : public TouchArea, public PointerHandler {
 public:
  // One that is not interactable only shows its value, and lets taps through.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  bool TakesTapAt(Vec2 localPoint) const override { return interactable_ && TouchArea::TakesTapAt(localPoint); }

  MORVATH_COMPONENT(TouchArea, interactable_)

 private:
  bool interactable_ = true;
};

}  // namespace Engine
