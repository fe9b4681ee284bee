// Turns and mirrors pictures smoothly without a graphics card. SDL's own software triangles take the nearest pixel,
// which leaves every animated figure ragged.
#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"

namespace Engine {

// Someone else's pixels, four bytes each, in any order of channels.
struct PixelView {
  uint32_t* pixels = nullptr;
  int stride = 0;  // pixels from one row to the next
};

// The whole pixels around `quad`, within `clip`.
PixelRect CoveredArea(const DrawQuad& quad, const PixelRect& clip);

// Fills `target`, which stands for `area` of the display, with what `quad` shows of `texture`; the rest is cleared.
// The quad is a parallelogram or a triangle, and its part of the texture has a margin of one pixel.
void Warp(const DrawQuad& quad, PixelView texture, const PixelRect& area, PixelView target);

}  // namespace Engine
