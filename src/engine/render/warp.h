// Turns and mirrors pictures smoothly without a graphics card. SDL's own software triangles take the nearest pixel,
// which leaves every animated figure ragged.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/owned_texture.h"

namespace Engine {

// The whole pixels around `quad`, within `clip`.
PixelRect CoveredArea(const DrawQuad& quad, const PixelRect& clip);

// The columns of a row from `first` to before `end`; none when the two are equal.
struct DrawnSpan {
  int first = 0;
  int end = 0;

  bool operator==(const DrawnSpan&) const = default;
};

// Which texels of a picture are clear, counted so that any box of them is asked about in a few steps: a warp passes
// over the parts of a ring or a glow that hold nothing without reading them.
class LitTexels {
 public:
  LitTexels() = default;
  LitTexels(PixelView pixels, int width, int height);

  // Whether every texel from column `left` and row `top` to column `right` and row `bottom`, both included, is clear.
  // Only the texels within the picture count.
  bool AreClear(int left, int top, int right, int bottom) const;

 private:
  int width_ = 0;
  int height_ = 0;
  // Of (width + 1) by (height + 1): how many texels above a row and before a column are not clear.
  std::vector<uint32_t> sums_;
};

// Pixels of a texture from its column `left` and row `top` on: the whole texture, or a part of it copied apart. `lit`,
// where there is one, counts its texels from the same first one.
struct TexelWindow {
  PixelView pixels;
  int left = 0;
  int top = 0;
  const LitTexels* lit = nullptr;
};

// Fills `target`, which stands for `area` of the display, with what `quad` shows of `texture`; the rest is cleared.
// The quad is a parallelogram or a triangle, and its part of the texture has a margin of one pixel. `rows` gets, for
// each row of `area`, the columns that the quad covers: all others are clear. Only the columns of `area` that
// `shown` names are sure to be filled; the others may be left clear.
void Warp(const DrawQuad& quad, TexelWindow texture, const PixelRect& area, PixelView target,
          std::vector<DrawnSpan>& rows, DrawnSpan shown = {0, std::numeric_limits<int>::max()});

// The part of the texture that Warp may read for `quad`, with a pixel to spare on each side.
PixelRect SampledArea(const DrawQuad& quad);

}  // namespace Engine
