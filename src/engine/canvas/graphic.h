// Something drawn in a colour. A subclass overrides Paint, or derives from MeshGraphic to give triangles.
#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/core/color.h"

namespace Engine {

class Graphic : public CanvasElement {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) {
    if (Change(color_, color)) SetVerticesDirty();
  }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  // Unless it is a tap target, taps pass through it.
  bool IsTapTarget() const { return tapTarget_; }
  void SetTapTarget(bool isTarget) { tapTarget_ = isTarget; }

  // Says that it would now paint something else.
  void SetVerticesDirty() {
    verticesDirty_ = true;
    Repaint();
  }

  bool TakesTapAt(Vec2 localPoint) const override { return tapTarget_ && Transform().LocalRect().Contains(localPoint); }

  MORVATH_COMPONENT(CanvasElement, color_, tapTarget_)

 protected:
  // For a subclass that keeps what it paints: true once after each change, of the rectangle too.
  bool TakeVerticesDirty() {
    const Rect rect = Transform().LocalRect();
    const bool hasMoved = std::exchange(builtRect_, rect) != rect;
    return std::exchange(verticesDirty_, false) || hasMoved;
  }

 private:
  Color color_;
  bool tapTarget_ = false;
  bool verticesDirty_ = true;
  Rect builtRect_;
};

}  // namespace Engine
