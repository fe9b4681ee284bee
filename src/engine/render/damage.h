// Where the picture of a new draw list may differ from that of the last one, so that only those areas are drawn again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

inline bool IsEmpty(const PixelRect& rect) {
  return rect.width <= 0 || rect.height <= 0;
}
PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// The smallest rectangle that holds both.
PixelRect Union(const PixelRect& a, const PixelRect& b);
bool Contains(const PixelRect& outer, const PixelRect& inner);
inline int64_t Area(const PixelRect& rect) {
  return IsEmpty(rect) ? 0 : int64_t{rect.width} * rect.height;
}

// Every pixel that `quad` may touch within `clip`, with a pixel to spare.
PixelRect Reach(const DrawQuad& quad, const PixelRect& clip);

// Gathers where quads came, went or moved into a few rectangles of `bounds` to draw again.
class DamageAreas {
 public:
  explicit DamageAreas(const PixelRect& bounds) : bounds_(bounds) {}

  // The quad as drawn within `clip`, before or after.
  void Add(const DrawQuad& quad, const PixelRect& clip);
  // Empty when nothing was added, and `bounds` alone when most of it changed.
  std::vector<PixelRect> Take();

 private:
  PixelRect bounds_;
  std::vector<PixelRect> areas_;
};

// A few rectangles of `bounds` that hold every pixel where `after` may look unlike `before`, if both draw with the same
// textures of unchanged content. Empty when the two look the same, and `bounds` alone when most of it changed.
std::vector<PixelRect> FindDamage(const DrawList& before, const DrawList& after, const PixelRect& bounds);

}  // namespace Engine
