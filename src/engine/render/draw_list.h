// One frame as a flat list of quads in display pixels. Two equal lists give the same picture.
#pragma once

#include <array>
#include <vector>

#include "engine/render/bitmap.h"

struct SDL_Texture;

namespace Engine {

// Display pixels, from the top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

struct DrawVertex {
  float x = 0;
  float y = 0;
  Color32 color;
  // Pixels of the texture.
  float u = 0;
  float v = 0;

  bool operator==(const DrawVertex&) const = default;
};

struct DrawQuad {
  // Clockwise from the top left. A triangle repeats its last corner.
  std::array<DrawVertex, 4> corners;
  // Of one colour, with its sides along the axes and on whole pixels: it can be copied instead of rasterised.
  bool isUpright = false;
  // Shows no picture, only its colour.
  bool isPlain = false;
  // Its picture has no see-through pixel.
  bool isOpaque = false;

  bool operator==(const DrawQuad&) const = default;
};

// A run of quads that one call draws.
struct DrawBatch {
  SDL_Texture* texture = nullptr;
  PixelRect clip;
  int quadCount = 0;

  bool operator==(const DrawBatch&) const = default;
};

struct DrawList {
  void Add(const DrawQuad& quad, SDL_Texture* texture, const PixelRect& clip) {
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
      batches.push_back({texture, clip});
    }
    ++batches.back().quadCount;
    quads.push_back(quad);
  }

  void Clear() {
    quads.clear();
    batches.clear();
  }

  bool operator==(const DrawList&) const = default;

  std::vector<DrawQuad> quads;
  std::vector<DrawBatch> batches;
};

}  // namespace Engine
