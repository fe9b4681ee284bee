// A value from 0 to 1, shown as a bar that fills from the left. With `interactable: false` it is a progress bar.
#pragma once

#include "engine/core/event.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace Engine {

class Slider : public Control, public DragHandler {
 public:
  float Value() const { return value_; }
  // Both hold the value in range, and take one that is not a number as 0.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  float DragThreshold() const override { return 0; }
  bool AcceptsDrag(const PointerEvent& /*event*/) const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

  Event<float> onValueChanged;

  MORVATH_COMPONENT(Control, value_, fill_, handle_)

 private:
  void OnCreated() override { SetValueWithoutNotify(value_); }

  float value_ = 0;
  OptionalHandle<Image> fill_;
  OptionalHandle<SceneObject> handle_;  // travels the width of its parent
};

}  // namespace Engine
