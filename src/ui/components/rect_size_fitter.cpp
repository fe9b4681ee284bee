/*
 * Sizes a rectangle once, after a short wait. FitOnceSettled falls back to the root canvas if no
 * target is set, waits a yield and a frame, and calls Fit. Fit then chooses by mode: Cover copies
 * the target's place and size, while the side modes call ExtendOver with the gap between the
 * shared safe area and the screen's border.
 */
#include "ui/components/rect_size_fitter.h"

#include "engine/canvas/canvas.h"
#include "engine/core/wait.h"
#include "ui/components/safe_area_adapter.h"

namespace Tavix {

namespace {

// Lays the rectangle along a side of its parent, and lets it grow outwards from its inner edge.
void ExtendOver(RectTransform& rect, Side side, float margin) {
  const int axis = side == Side::Left || side == Side::Right ? 0 : 1;
  const float edge = side == Side::Right || side == Side::Top ? 1 : 0;
  // Read from the present size, so a further run adds the margin once more.
  const float thickness = rect.Size()[axis];

  RectTransform::Placement placement{
      .anchorMin{0, 0}, .anchorMax{1, 1}, .scale = rect.Scale(), .rotation = rect.Rotation()};
  placement.anchorMin[axis] = placement.anchorMax[axis] = edge;
  // The pivot is the inner edge, which stays `thickness` inside the parent while the margin goes
  // outwards. For Bottom with a thickness of 100 and a margin of 34, the upper edge lies 100 above
  // the parent's lower edge, and the height of 134 reaches 34 below it.
  placement.pivot[axis] = 1 - edge;
  placement.anchoredPosition[axis] = edge == 0 ? thickness : -thickness;
  placement.sizeDelta[axis] = thickness + margin;
  rect.SetPlacement(placement);
}

}  // namespace

Task<> RectSizeFitter::FitOnceSettled() {
  if (const Handle<Canvas> root = Canvas::RootOf(GetObject()); root && !target) target = &root->GetObject();
  co_await Yield();
  co_await NextFrame();
  Fit();
}

void RectSizeFitter::Fit() {
  // Required in every mode, though only Fullscreen reads it.
  if (!target) return Log::Error("Cannot Fit - no target found on {}", Name());
  const Rect safe = SafeAreaAdapter::SafeArea();
  switch (stretchMode) {
    case StretchMode::Fullscreen:
      return Cover(target->Transform());
    case StretchMode::Top:
      return ExtendOver(Transform(), Side::Top, Screen::kSize.y - safe.max.y);
    case StretchMode::Bottom:
      return ExtendOver(Transform(), Side::Bottom, safe.min.y);
    case StretchMode::Left:
      return ExtendOver(Transform(), Side::Left, safe.min.x);
    case StretchMode::Right:
      return ExtendOver(Transform(), Side::Right, Screen::kSize.x - safe.max.x);
  }
}

void RectSizeFitter::Cover(const RectTransform& area) {
  Transform().SetPivot({0.5F, 0.5F});
  Transform().Fill();
  Transform().SetWorldPosition(area.WorldPosition());
  Transform().SetSize(area.Size());
}

}  // namespace Tavix
