// Cuts off, for drawing and for taps, whatever below it lies outside its rectangle.
#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

class RectMask : public CanvasElement {
 public:
  void Affect(CanvasState& state) const override {
    if (IsEnabled()) state.clip = state.clip.Intersect(state.worldToScreen.Bounds(Transform().WorldBounds()));
  }
};

}  // namespace Engine
