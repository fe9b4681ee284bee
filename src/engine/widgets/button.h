// Its rectangle takes taps, and a tap raises onClick.
#pragma once

#include "engine/canvas/touch_area.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"

namespace Engine {

class Button : public TouchArea, public PointerHandler {
 public:
  // A button that is not interactable still swallows taps, and is drawn fainter.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { Change(interactable_, interactable); }
  // One that can only say why it cannot act yet: it still raises onClick, and is drawn as one that is not interactable.
  bool LooksAble() const { return looksAble_; }
  void SetLooksAble(bool looksAble) { Change(looksAble_, looksAble); }

  // Whether a tap would raise onClick: it is active, enabled and interactable, and so are the groups above it.
  bool CanClick() const;

  void OnPointerClick(const PointerEvent& event) override;
  void Affect(CanvasState& state) const override;

  Event<> onClick;

  MORVATH_COMPONENT(TouchArea, interactable_, looksAble_, disabledAlpha_)

 private:
  bool interactable_ = true;
  bool looksAble_ = true;
  float disabledAlpha_ = 0.5F;
};

}  // namespace Engine
