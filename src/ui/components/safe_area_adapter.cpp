/*
 * Turns a safe area in pixels into anchors, which are shares of the screen. All adapters read one
 * shared area. SetSafeArea changes it and refreshes its own adapter at once; the others notice in
 * their next OnLateUpdate, where Refresh compares the present conditions with those it last
 * applied.
 */
#include "ui/components/safe_area_adapter.h"

#include "engine/core/global.h"

namespace Tavix {

namespace {

using Mode = SafeAreaAdapter::EdgeEvaluationMode;

struct SharedSafeArea {
  Rect area = Screen::SafeArea();
};

SafeAreaAdapter::PerEdgeEvaluationModes PaddingsFor(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::Portrait:
      return {.bottom = Mode::Off};
    case ScreenOrientation::PortraitUpsideDown:
      return {.top = Mode::Off};
    case ScreenOrientation::LandscapeLeft:
      return {.right = Mode::Off};
    case ScreenOrientation::LandscapeRight:
      return {.left = Mode::Off};
  }
  return {};
}

}  // namespace

Rect SafeAreaAdapter::SafeArea() {
  return Global<SharedSafeArea>().area;
}

void SafeAreaAdapter::SetSafeArea(Rect area) {
  Global<SharedSafeArea>().area = area;
  Refresh(true);
}

void SafeAreaAdapter::Refresh(bool force) {
  const Conditions now{SafeArea(), Screen::kSize, Screen::Orientation(), autoPadding};
  // `paddings` is not among the conditions, so a change to it alone needs a forced refresh.
  if (!force && applied_ == now) return;
  applied_ = now;
  if (autoPadding) paddings = PaddingsFor(now.orientation);
  ApplySafeArea(now.safeArea);
}

void SafeAreaAdapter::ApplySafeArea(Rect area) {
  const Vec2 screen = Screen::kSize;
  if (paddings.left == Mode::Off) area.min.x = 0;
  if (paddings.bottom == Mode::Off) area.min.y = 0;
  if (paddings.right == Mode::Off) area.max.x = screen.x;
  if (paddings.top == Mode::Off) area.max.y = screen.y;

  // With a screen 2000 high, an area from 100 to 1900 and bottom Off, the vertical anchors are 0
  // and 0.95.
  const Vec2 min{area.min.x / screen.x, area.min.y / screen.y};
  const Vec2 max{area.max.x / screen.x, area.max.y / screen.y};
  // A negative share, or the NaN that 0 / 0 gives, leaves the anchors as they were.
  if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) Transform().SetAnchors(min, max);
}

}  // namespace Tavix
