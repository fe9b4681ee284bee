// Blends a row of a picture onto the display as the software renderer blends a copy, tinted or faded or neither, or
// copies it as that renderer copies it without blending, to the last bit but in fewer steps.
#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace Engine {

// `x` / 255, rounded down, for any `x` up to 255 × 255.
constexpr uint32_t DivideBy255(uint32_t x) {
  x += 1;
  x += x >> 8;
  return x >> 8;
}

// `source` holds alpha, red, green and blue from the high byte down; `target` the same colours under a byte that is
// not shown, which this clears in the pixels that it blends. Where the source is clear it may leave the target alone.
void BlendTinted(const uint32_t* source, uint32_t* target, int count, Color32 tint);
// With neither tint nor fade, that renderer takes each part of the mix, the picture's and the display's, in 256ths
// rounded down on its own, and shows a clear pixel as nothing and an opaque one as itself. The byte that is not shown
// is as BlendTinted leaves it.
void BlendUntinted(const uint32_t* source, uint32_t* target, int count);
// The colours alone, under a clear byte.
void CopyColours(const uint32_t* source, uint32_t* target, int count);

}  // namespace Engine
