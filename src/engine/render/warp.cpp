#include "engine/render/warp.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/geometry.h"

namespace Engine {
namespace {

constexpr uint32_t kWeightOne = 256;
constexpr int kStripWidth = 32;

#ifdef __SSE2__
// Each channel is weighted in a lane of sixteen bits, which it shares with nothing. No sum exceeds 255 times 256, so
// none carries.
uint32_t Blend(const uint32_t* upper, const uint32_t* lower, uint32_t across, uint32_t down) {
  const __m128i zero = _mm_setzero_si128();
  const auto left = static_cast<int16_t>(kWeightOne - across);
  const auto right = static_cast<int16_t>(across);
  const __m128i acrossWeights = _mm_set_epi16(right, right, right, right, left, left, left, left);
  const auto row = [&](const uint32_t* pixels) {
    const __m128i pair = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), zero), acrossWeights);
    return _mm_srli_epi16(_mm_add_epi16(pair, _mm_srli_si128(pair, 8)), 8);
  };
  const __m128i mixed =
      _mm_add_epi16(_mm_mullo_epi16(row(upper), _mm_set1_epi16(static_cast<int16_t>(kWeightOne - down))),
                    _mm_mullo_epi16(row(lower), _mm_set1_epi16(static_cast<int16_t>(down))));
  const __m128i channels = _mm_srli_epi16(mixed, 8);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
}
#else
// Two channels at a time, with a byte of room between them.
uint32_t Mix(uint32_t from, uint32_t to, uint32_t weight) {
  constexpr uint32_t kEvenBytes = 0x00FF00FF;
  const uint32_t even = (from & kEvenBytes) * (kWeightOne - weight) + (to & kEvenBytes) * weight;
  const uint32_t odd = (from >> 8 & kEvenBytes) * (kWeightOne - weight) + (to >> 8 & kEvenBytes) * weight;
  return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

uint32_t Blend(const uint32_t* upper, const uint32_t* lower, uint32_t across, uint32_t down) {
  return Mix(Mix(upper[0], upper[1], across), Mix(lower[0], lower[1], across), down);
}
#endif

uint32_t Sample(PixelView texture, Vec2 at) {
  const auto x = static_cast<uint32_t>((at.x - 0.5F) * kWeightOne);
  const auto y = static_cast<uint32_t>((at.y - 0.5F) * kWeightOne);
  const uint32_t* upper = texture.pixels + y / kWeightOne * texture.stride + x / kWeightOne;
  return Blend(upper, upper + texture.stride, x % kWeightOne, y % kWeightOne);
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

void Warp(const DrawQuad& quad, PixelView texture, const PixelRect& area, PixelView target,
          std::vector<DrawnSpan>& rows) {
  const Affine toDisplay = Spanned(quad, &DrawVertex::x, &DrawVertex::y);
  const Affine toUnit = toDisplay.Inverse();
  const Affine toTexture = Spanned(quad, &DrawVertex::u, &DrawVertex::v);
  const bool isTriangle = quad.corners[2] == quad.corners[3];
  const float maxSum = toDisplay.Determinant() == 0 ? -1 : isTriangle ? 1 : 2;
  const int height = std::max(area.height, 0);
  rows.assign(height, {});
  // A turned row reads from many rows of the texture. Strips of columns keep what the rows read close together in
  // the cache; each row still steps from left to right, so it reaches the same points as in one pass.
  std::vector<Vec2> units(height);
  for (int y = 0; y < height; ++y) units[y] = toUnit.Point({area.x + 0.5F, area.y + y + 0.5F});
  for (int left = 0; left < area.width; left += kStripWidth) {
    const int right = std::min(area.width, left + kStripWidth);
    for (int y = 0; y < height; ++y) {
      // Kept in registers: the pixels written could otherwise be taken for them.
      uint32_t* row = target.pixels + y * target.stride;
      Vec2 unit = units[y];
      DrawnSpan drawn = rows[y];
      for (int x = left; x < right; ++x, unit += toUnit.xAxis) {
        const bool isInside = unit.x >= 0 && unit.y >= 0 && unit.x < 1 && unit.y < 1 && unit.x + unit.y <= maxSum;
        if (!isInside) {
          row[x] = 0;
          continue;
        }
        if (drawn.end == 0) drawn.first = x;
        drawn.end = x + 1;
        row[x] = Sample(texture, toTexture.Point(unit));
      }
      units[y] = unit;
      rows[y] = drawn;
    }
  }
}

}  // namespace Engine
