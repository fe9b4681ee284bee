// A switch that a tap turns on and off. Below a ToggleGroup it is a radio button.
#pragma once

#include "engine/core/event.h"
#include "engine/widgets/control.h"

namespace Engine {

class Toggle : public Control {
 public:
  bool IsOn() const { return isOn_; }
  // The others of its group go off, and say so, before it reports its own change.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

  MORVATH_COMPONENT(Control, isOn_, mark_)

 private:
  void OnCreated() override { ShowMark(); }

  void Set(bool on, bool notify);
  void ShowMark() const;

  bool isOn_ = false;
  OptionalHandle<SceneObject> mark_;  // shown while it is on
};

}  // namespace Engine
