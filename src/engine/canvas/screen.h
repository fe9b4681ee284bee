// The screen as the game sees it: always 1080 by 2160 points from the bottom left, whatever the window's size.
#pragma once

#include "engine/core/geometry.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

namespace Screen {

inline constexpr float kWidth = 1080;
inline constexpr float kHeight = 2160;
inline constexpr Vec2 kSize{kWidth, kHeight};
inline constexpr Rect kRect{{0, 0}, kSize};

// A window is never turned and has no notch.
constexpr ScreenOrientation Orientation() {
  return ScreenOrientation::Portrait;
}
constexpr Rect SafeArea() {
  return kRect;
}

}  // namespace Screen
}  // namespace Engine
