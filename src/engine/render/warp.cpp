#include "engine/render/warp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"

namespace Engine {
namespace {

constexpr uint32_t kWeightOne = 256;

// Two channels at a time, with a byte of room between them.
uint32_t Mix(uint32_t from, uint32_t to, uint32_t weight) {
  constexpr uint32_t kEvenBytes = 0x00FF00FF;
  const uint32_t even = (from & kEvenBytes) * (kWeightOne - weight) + (to & kEvenBytes) * weight;
  const uint32_t odd = (from >> 8 & kEvenBytes) * (kWeightOne - weight) + (to >> 8 & kEvenBytes) * weight;
  return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

uint32_t Sample(PixelView texture, Vec2 at) {
  const auto x = static_cast<uint32_t>((at.x - 0.5F) * kWeightOne);
  const auto y = static_cast<uint32_t>((at.y - 0.5F) * kWeightOne);
  const uint32_t* upper = texture.pixels + y / kWeightOne * texture.stride + x / kWeightOne;
  const uint32_t* lower = upper + texture.stride;
  return Mix(Mix(upper[0], upper[1], x % kWeightOne), Mix(lower[0], lower[1], x % kWeightOne), y % kWeightOne);
}

// Maps the unit square onto the quad's first, second and last corner.
Affine Spanned(const DrawQuad& quad, float DrawVertex::* x, float DrawVertex::* y) {
  const auto corner = [&](int index) { return Vec2{quad.corners[index].*x, quad.corners[index].*y}; };
  return {corner(1) - corner(0), corner(3) - corner(0), corner(0)};
}

}  // namespace

PixelRect CoveredArea(const DrawQuad& quad, const PixelRect& clip) {
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, &DrawVertex::x);
  const auto [top, bottom] = std::ranges::minmax(quad.corners, {}, &DrawVertex::y);
  const int x = std::max(clip.x, static_cast<int>(left.x));
  const int y = std::max(clip.y, static_cast<int>(top.y));
  return {x, y, std::min(clip.x + clip.width, static_cast<int>(right.x) + 1) - x,
          std::min(clip.y + clip.height, static_cast<int>(bottom.y) + 1) - y};
}

void Warp(const DrawQuad& quad, PixelView texture, const PixelRect& area, PixelView target) {
  const Affine toDisplay = Spanned(quad, &DrawVertex::x, &DrawVertex::y);
  const Affine toUnit = toDisplay.Inverse();
  const Affine toTexture = Spanned(quad, &DrawVertex::u, &DrawVertex::v);
  const bool isTriangle = quad.corners[2] == quad.corners[3];
  const float maxSum = toDisplay.Determinant() == 0 ? -1 : isTriangle ? 1 : 2;
  for (int y = 0; y < area.height; ++y) {
    uint32_t* row = target.pixels + y * target.stride;
    Vec2 unit = toUnit.Point({area.x + 0.5F, area.y + y + 0.5F});
    for (int x = 0; x < area.width; ++x, unit += toUnit.xAxis) {
      const bool isInside = unit.x >= 0 && unit.y >= 0 && unit.x < 1 && unit.y < 1 && unit.x + unit.y <= maxSum;
      row[x] = isInside ? Sample(texture, toTexture.Point(unit)) : 0;
    }
  }
}

}  // namespace Engine
