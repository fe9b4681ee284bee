#include "engine/render/warp.h"

#include <algorithm>
#include <array>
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

// The texture at a point given in 256ths of a pixel, from the middle of its first.
uint32_t SampleAt(const TexelWindow& texture, uint32_t x, uint32_t y) {
  const int column = static_cast<int>(x / kWeightOne) - texture.left;
  const int row = static_cast<int>(y / kWeightOne) - texture.top;
  const uint32_t* upper = texture.pixels.pixels + static_cast<ptrdiff_t>(row) * texture.pixels.stride + column;
  const uint32_t* lower = upper + texture.pixels.stride;
  // Between clear pixels, as most of a glow's or a ring's are, the mix is clear too.
  if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0) return 0;
  return Blend(upper, lower, x % kWeightOne, y % kWeightOne);
}

#ifndef __SSE2__
uint32_t Sample(const TexelWindow& texture, Vec2 at) {
  return SampleAt(texture, static_cast<uint32_t>((at.x - 0.5F) * kWeightOne),
                  static_cast<uint32_t>((at.y - 0.5F) * kWeightOne));
}
#endif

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

PixelRect SampledArea(const DrawQuad& quad) {
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, &DrawVertex::u);
  const auto [top, bottom] = std::ranges::minmax(quad.corners, {}, &DrawVertex::v);
  // A sample reads the pixel at or before its point and the one after, each way.
  const auto first = [](float at) { return static_cast<int>(std::floor(at - 0.5F)) - 1; };
  const auto end = [](float at) { return static_cast<int>(std::floor(at - 0.5F)) + 3; };
  return {first(left.u), first(top.v), end(right.u) - first(left.u), end(bottom.v) - first(top.v)};
}

void Warp(const DrawQuad& quad, TexelWindow texture, const PixelRect& area, PixelView target,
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
#ifdef __SSE2__
  const __m128 zero = _mm_setzero_ps();
  const __m128 one = _mm_set1_ps(1);
  const __m128 sumBound = _mm_set1_ps(maxSum);
  const __m128 half = _mm_set1_ps(0.5F);
  const __m128 weightOne = _mm_set1_ps(static_cast<float>(kWeightOne));
  const __m128 textureXx = _mm_set1_ps(toTexture.xAxis.x);
  const __m128 textureYx = _mm_set1_ps(toTexture.yAxis.x);
  const __m128 textureOx = _mm_set1_ps(toTexture.origin.x);
  const __m128 textureXy = _mm_set1_ps(toTexture.xAxis.y);
  const __m128 textureYy = _mm_set1_ps(toTexture.yAxis.y);
  const __m128 textureOy = _mm_set1_ps(toTexture.origin.y);
#endif
  for (int left = 0; left < area.width; left += kStripWidth) {
    const int right = std::min(area.width, left + kStripWidth);
    for (int y = 0; y < height; ++y) {
      // Kept in registers: the pixels written could otherwise be taken for them.
      uint32_t* row = target.pixels + y * target.stride;
      Vec2 unit = units[y];
      DrawnSpan drawn = rows[y];
#ifdef __SSE2__
      // Each point is still stepped to from the one before it, one at a time, and then taken four at a time into the
      // texture with the very operations that one at a time would do.
      const int count = right - left;
      // The lanes past the last point are only filled.
      alignas(16) std::array<float, kStripWidth + 3> xs;
      alignas(16) std::array<float, kStripWidth + 3> ys;
      std::fill(xs.begin() + count, xs.end(), 0.0F);
      std::fill(ys.begin() + count, ys.end(), 0.0F);
      for (int i = 0; i < count; ++i, unit += toUnit.xAxis) {
        xs[i] = unit.x;
        ys[i] = unit.y;
      }
      alignas(16) std::array<uint32_t, kStripWidth + 3> columns;
      alignas(16) std::array<uint32_t, kStripWidth + 3> lines;
      uint64_t inside = 0;
      for (int i = 0; i < count; i += 4) {
        const __m128 ux = _mm_load_ps(&xs[i]);
        const __m128 uy = _mm_load_ps(&ys[i]);
        const __m128 isInside = _mm_and_ps(_mm_and_ps(_mm_and_ps(_mm_cmpge_ps(ux, zero), _mm_cmpge_ps(uy, zero)),
                                                      _mm_and_ps(_mm_cmplt_ps(ux, one), _mm_cmplt_ps(uy, one))),
                                           _mm_cmple_ps(_mm_add_ps(ux, uy), sumBound));
        inside |= static_cast<uint64_t>(_mm_movemask_ps(isInside)) << i;
        const __m128 u = _mm_add_ps(_mm_add_ps(_mm_mul_ps(textureXx, ux), _mm_mul_ps(textureYx, uy)), textureOx);
        const __m128 v = _mm_add_ps(_mm_add_ps(_mm_mul_ps(textureXy, ux), _mm_mul_ps(textureYy, uy)), textureOy);
        _mm_store_si128(reinterpret_cast<__m128i*>(&columns[i]),
                        _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(u, half), weightOne)));
        _mm_store_si128(reinterpret_cast<__m128i*>(&lines[i]),
                        _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(v, half), weightOne)));
      }
      for (int i = 0; i < count; ++i) {
        const int x = left + i;
        if ((inside >> i & 1) == 0) {
          row[x] = 0;
          continue;
        }
        if (drawn.end == 0) drawn.first = x;
        drawn.end = x + 1;
        row[x] = SampleAt(texture, columns[i], lines[i]);
      }
#else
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
#endif
      units[y] = unit;
      rows[y] = drawn;
    }
  }
}

}  // namespace Engine
