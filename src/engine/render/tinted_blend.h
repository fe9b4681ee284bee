// Blends a row of a picture onto the display as the software renderer blends a tinted or faded copy, to the last
// bit, but without its division for every channel of every pixel.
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
// not shown, which this leaves clear.
void BlendTinted(const uint32_t* source, uint32_t* target, int count, Color32 tint);

}  // namespace Engine
