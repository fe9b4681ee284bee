/*
 * Paints the mask as four strips around the hole and refuses taps inside that same hole, so that
 * what is seen and what can be touched agree.
 */
#include "engine/canvas/hole_mask.h"

#include "engine/canvas/canvas.h"
#include "engine/render/painter.h"

namespace Engine {

Rect HoleMask::Hole() const {
  if (!target_) return {};
  // Goes from the target's space to the screen and from there into the mask's own.
  const Affine targetToLocal = Canvas::LocalToScreen(GetObject()).Inverse() * Canvas::LocalToScreen(*target_);
  return targetToLocal.Bounds(target_->Transform().LocalRect()).Intersect(Transform().LocalRect());
}

void HoleMask::Paint(Painter& painter) {
  const Rect all = Transform().LocalRect();
  const Rect hole = Hole();
  if (hole.IsEmpty()) return painter.FillRect(all, GetColor());
  // The strips below and above take the full width, those at the sides just the hole's height, so
  // none overlap and a translucent colour stays even.
  painter.FillRect({all.min, {all.max.x, hole.min.y}}, GetColor());
  painter.FillRect({{all.min.x, hole.max.y}, all.max}, GetColor());
  painter.FillRect({{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, GetColor());
  painter.FillRect({{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, GetColor());
}

bool HoleMask::TakesTapAt(Vec2 localPoint) const {
  return Transform().LocalRect().Contains(localPoint) && !Hole().Contains(localPoint);
}

}  // namespace Engine
