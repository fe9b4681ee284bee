// Where the fixed virtual screen lies on a display of any size.
#pragma once

#include "engine/canvas/screen.h"
#include "engine/render/draw_list.h"

namespace Engine {

struct Viewport {
  // As large as fits, in proportion and centred.
  static Viewport Fit(int displayWidth, int displayHeight);

  // Between screen points (y up) and display pixels (y down).
  Affine ScreenToPixels() const {
    return {{scale, 0}, {0, -scale}, {static_cast<float>(area.x), static_cast<float>(area.y + area.height)}};
  }
  Vec2 ToScreen(Vec2 pixel) const { return ScreenToPixels().Inverse().Point(pixel); }

  PixelRect area;
  // Display pixels to one screen point.
  float scale = 1;
};

}  // namespace Engine
