// What a button does under the finger: it shrinks while pressed, and clicks on release.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/tween/tween.h"
#include "framework/namespace.h"

namespace Tavix {

enum class SoundType { None, Inter1, Inter2, Inter3, Inter4, Inter5 };
MORVATH_ENUM(SoundType, None, Inter1, Inter2, Inter3, Inter4, Inter5)

class ButtonEffect : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  SoundType soundType = SoundType::Inter2;
  MORVATH_COMPONENT(Component, soundType)

 private:
  void SetFactor(float factor);

  Tween shrink_;
};

}  // namespace Tavix
