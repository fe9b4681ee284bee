// Makes its rectangle a tap target without drawing anything.
#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

class TouchArea : public CanvasElement {
 public:
  bool TakesTapAt(Vec2 localPoint) const override { return Transform().LocalRect().Contains(localPoint); }
};

}  // namespace Engine
