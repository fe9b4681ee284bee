#include "engine/render/warp.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/geometry.h"

namespace Engine {
namespace {

constexpr uint32_t kWeightOne = 256;
constexpr int kStripWidth = 32;  // columns; as many as the bits of a lane

// Each channel is weighted in a lane of sixteen bits, which it shares with nothing. A mix of two values in 256ths,
// from * (256 - weight) + to * weight, is taken as from * 256 + (to - from) * weight: the lanes wrap on the way, but
// the sum is never above 255 times 256, so it comes out exact and the same as the first form.
__m128i MixLanes(__m128i from, __m128i to, __m128i weights) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(from, 8), _mm_mullo_epi16(_mm_sub_epi16(to, from), weights)), 8);
}

// A weight of each of four points, in the low byte of its 32-bit lane, spread over the four channels of the first two
// points (`low`) and of the last two (`high`).
void SpreadWeights(__m128i weights, __m128i& low, __m128i& high) {
  const __m128i pairs = _mm_or_si128(weights, _mm_slli_epi32(weights, 16));
  low = _mm_unpacklo_epi32(pairs, pairs);
  high = _mm_unpackhi_epi32(pairs, pairs);
}

// The pixels of four points at once, each mixed across its upper and lower pair of texels and then down between the
// two, in the same steps as one at a time. `offsets` lead from `upper`, and as far from `lower`, to the texels at or
// before each point.
__m128i Blend(const uint32_t* upper, const uint32_t* lower, __m128i offsets, __m128i across, __m128i down) {
  const auto first = _mm_cvtsi128_si64(offsets);
  const auto second = _mm_cvtsi128_si64(_mm_unpackhi_epi64(offsets, offsets));
  const std::array<ptrdiff_t, 4> at{static_cast<int32_t>(first), static_cast<int32_t>(first >> 32),
                                    static_cast<int32_t>(second), static_cast<int32_t>(second >> 32)};
  const auto pairs = [&](const uint32_t* texels, __m128i& left, __m128i& right) {
    const auto load = [&](int lane) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at[lane])); };
    const __m128 front = _mm_castsi128_ps(_mm_unpacklo_epi64(load(0), load(1)));
    const __m128 back = _mm_castsi128_ps(_mm_unpacklo_epi64(load(2), load(3)));
    left = _mm_castps_si128(_mm_shuffle_ps(front, back, _MM_SHUFFLE(2, 0, 2, 0)));
    right = _mm_castps_si128(_mm_shuffle_ps(front, back, _MM_SHUFFLE(3, 1, 3, 1)));
  };
  __m128i upperLeft;
  __m128i upperRight;
  __m128i lowerLeft;
  __m128i lowerRight;
  pairs(upper, upperLeft, upperRight);
  pairs(lower, lowerLeft, lowerRight);
  // Between clear texels, as most of a glow's or a ring's are, the mix is clear too.
  const __m128i any = _mm_or_si128(_mm_or_si128(upperLeft, upperRight), _mm_or_si128(lowerLeft, lowerRight));
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF) return _mm_setzero_si128();
  __m128i acrossLow;
  __m128i acrossHigh;
  __m128i downLow;
  __m128i downHigh;
  SpreadWeights(across, acrossLow, acrossHigh);
  SpreadWeights(down, downLow, downHigh);
  const __m128i zero = _mm_setzero_si128();
  const auto half = [&](auto widen, __m128i acrossWeights, __m128i downWeights) {
    const __m128i top = MixLanes(widen(upperLeft, zero), widen(upperRight, zero), acrossWeights);
    const __m128i bottom = MixLanes(widen(lowerLeft, zero), widen(lowerRight, zero), acrossWeights);
    return MixLanes(top, bottom, downWeights);
  };
  return _mm_packus_epi16(
      half([](__m128i bytes, __m128i none) { return _mm_unpacklo_epi8(bytes, none); }, acrossLow, downLow),
      half([](__m128i bytes, __m128i none) { return _mm_unpackhi_epi8(bytes, none); }, acrossHigh, downHigh));
}

// The low 32 bits of each lane's product, which SSE2 has no single step for.
__m128i MultiplyLanes(__m128i a, __m128i b) {
  const __m128i even = _mm_mul_epu32(a, b);
  const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
  return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                            _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// Four pixels from four rows to the pixels of each row, and back.
void Transpose(__m128i& a, __m128i& b, __m128i& c, __m128i& d) {
  const __m128i ab = _mm_unpacklo_epi32(a, b);
  const __m128i cd = _mm_unpacklo_epi32(c, d);
  const __m128i abHigh = _mm_unpackhi_epi32(a, b);
  const __m128i cdHigh = _mm_unpackhi_epi32(c, d);
  a = _mm_unpacklo_epi64(ab, cd);
  b = _mm_unpackhi_epi64(ab, cd);
  c = _mm_unpacklo_epi64(abHigh, cdHigh);
  d = _mm_unpackhi_epi64(abHigh, cdHigh);
}
// Maps the unit square onto the quad's first, second and last corner.
Affine Spanned(const DrawQuad& quad, float DrawVertex::* x, float DrawVertex::* y) {
  const auto corner = [&](int index) { return Vec2{quad.corners[index].*x, quad.corners[index].*y}; };
  return {corner(1) - corner(0), corner(3) - corner(0), corner(0)};
}

// Whether all that the points of `count` columns from `starts`, one row each, stepping by `step`, read of `texture` is
// clear, which then needs no reading. Each point reads from the texel at or before it to the one after, each way. The
// rows start in a line, so the corners of the first and the last row bound them all; the box around those spares
// more than a texel, for the rounding of the steps.
bool ReadsNothing(const TexelWindow& texture, const Affine& toTexture, std::span<const Vec2> starts, Vec2 step,
                  int count) {
  if (!texture.lit) return false;
  constexpr float kFar = 1e6F;
  float left = kFar;
  float top = kFar;
  float right = -kFar;
  float bottom = -kFar;
  const Vec2 along = step * static_cast<float>(count - 1);
  for (const Vec2 unit : {starts.front(), starts.front() + along, starts.back(), starts.back() + along}) {
    const Vec2 at = toTexture.Point(unit);
    // Also false for what is not a number.
    if (!(std::abs(at.x) < kFar && std::abs(at.y) < kFar)) return false;
    left = std::min(left, at.x);
    top = std::min(top, at.y);
    right = std::max(right, at.x);
    bottom = std::max(bottom, at.y);
  }
  // Cut toward zero, which is at most a texel from rounding down.
  const auto first = [](float at) { return static_cast<int>(at) - 4; };
  const auto last = [](float at) { return static_cast<int>(at) + 3; };
  return texture.lit->AreClear(first(left) - texture.left, first(top) - texture.top, last(right) - texture.left,
                               last(bottom) - texture.top);
}

// Four rows are stepped side by side, one in each lane: every lane still steps to each point from the one before it,
// and takes it into the texture with the very operations that one point at a time would.
constexpr int kBand = 4;

// What stepping a warp's rows and sampling their points takes, in lanes.
class Lanes {
 public:
  Lanes(const Affine& toUnit, const Affine& toTexture, float maxSum, const TexelWindow& texture)
      : sumBound_(_mm_set1_ps(maxSum)),
        stepX_(_mm_set1_ps(toUnit.xAxis.x)),
        stepY_(_mm_set1_ps(toUnit.xAxis.y)),
        textureXx_(_mm_set1_ps(toTexture.xAxis.x)),
        textureYx_(_mm_set1_ps(toTexture.yAxis.x)),
        textureOx_(_mm_set1_ps(toTexture.origin.x)),
        textureXy_(_mm_set1_ps(toTexture.xAxis.y)),
        textureYy_(_mm_set1_ps(toTexture.yAxis.y)),
        textureOy_(_mm_set1_ps(toTexture.origin.y)),
        // Where the window's first texel lies in the texture, counted in texels from the texture's first, with the
        // wrap of 32 bits that the lanes have.
        windowStart_(_mm_set1_epi32(
            static_cast<int32_t>(static_cast<uint32_t>(texture.top) * static_cast<uint32_t>(texture.pixels.stride) +
                                 static_cast<uint32_t>(texture.left)))),
        windowStride_(_mm_set1_epi32(texture.pixels.stride)),
        upperTexels_(texture.pixels.pixels),
        lowerTexels_(texture.pixels.pixels + texture.pixels.stride) {}

  // Steps `count` columns on from the points of up to four rows, and leaves them at the point after the last. Writes
  // the pixels of each column, one row in each lane, to `mixed`, clear where `isClear`, and answers a bit for each
  // covered column in each row's lane.
  __m128i Step(std::span<Vec2> starts, int count, bool isClear, std::span<__m128i> mixed) const {
    // A lane past the last row is never inside.
    alignas(16) std::array<float, kBand> startX;
    alignas(16) std::array<float, kBand> startY;
    startX.fill(std::numeric_limits<float>::quiet_NaN());
    startY.fill(std::numeric_limits<float>::quiet_NaN());
    for (size_t lane = 0; lane < starts.size(); ++lane) {
      startX[lane] = starts[lane].x;
      startY[lane] = starts[lane].y;
    }
    __m128 unitX = _mm_load_ps(startX.data());
    __m128 unitY = _mm_load_ps(startY.data());
    __m128i covered = _mm_setzero_si128();
    __m128i columnBit = _mm_set1_epi32(1);
    for (int i = 0; i < count; ++i) {
      const __m128 ux = unitX;
      const __m128 uy = unitY;
      unitX = _mm_add_ps(unitX, stepX_);
      unitY = _mm_add_ps(unitY, stepY_);
      const __m128 zero = _mm_setzero_ps();
      const __m128 one = _mm_set1_ps(1);
      const __m128 isInside = _mm_and_ps(_mm_and_ps(_mm_and_ps(_mm_cmpge_ps(ux, zero), _mm_cmpge_ps(uy, zero)),
                                                    _mm_and_ps(_mm_cmplt_ps(ux, one), _mm_cmplt_ps(uy, one))),
                                         _mm_cmple_ps(_mm_add_ps(ux, uy), sumBound_));
      const __m128i inside = _mm_castps_si128(isInside);
      covered = _mm_or_si128(covered, _mm_and_si128(inside, columnBit));
      columnBit = _mm_add_epi32(columnBit, columnBit);
      mixed[i] = isClear || _mm_movemask_ps(isInside) == 0 ? _mm_setzero_si128() : Sample(ux, uy, inside);
    }
    for (int i = count; i % 4 != 0; ++i) mixed[i] = _mm_setzero_si128();
    _mm_store_ps(startX.data(), unitX);
    _mm_store_ps(startY.data(), unitY);
    for (size_t lane = 0; lane < starts.size(); ++lane) starts[lane] = {startX[lane], startY[lane]};
    return covered;
  }

 private:
  // The pixels at four points of the unit square, clear in the lanes not `inside`.
  __m128i Sample(__m128 ux, __m128 uy, __m128i inside) const {
    const __m128 half = _mm_set1_ps(0.5F);
    const __m128 weightOne = _mm_set1_ps(static_cast<float>(kWeightOne));
    const __m128i fraction = _mm_set1_epi32(kWeightOne - 1);
    const __m128 u = _mm_add_ps(_mm_add_ps(_mm_mul_ps(textureXx_, ux), _mm_mul_ps(textureYx_, uy)), textureOx_);
    const __m128 v = _mm_add_ps(_mm_add_ps(_mm_mul_ps(textureXy_, ux), _mm_mul_ps(textureYy_, uy)), textureOy_);
    const __m128i x = _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(u, half), weightOne));
    const __m128i y = _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(v, half), weightOne));
    // A point outside reads the window's first texels, which every point inside shows to be there, and is then
    // cleared.
    const __m128i offsets = _mm_and_si128(
        _mm_sub_epi32(_mm_add_epi32(MultiplyLanes(_mm_srli_epi32(y, 8), windowStride_), _mm_srli_epi32(x, 8)),
                      windowStart_),
        inside);
    return _mm_and_si128(
        Blend(upperTexels_, lowerTexels_, offsets, _mm_and_si128(x, fraction), _mm_and_si128(y, fraction)), inside);
  }

  __m128 sumBound_;
  __m128 stepX_;
  __m128 stepY_;
  __m128 textureXx_;
  __m128 textureYx_;
  __m128 textureOx_;
  __m128 textureXy_;
  __m128 textureYy_;
  __m128 textureOy_;
  __m128i windowStart_;
  __m128i windowStride_;
  const uint32_t* upperTexels_;
  const uint32_t* lowerTexels_;
};

// Notes in each row, from the bits of its lane, the columns from `left` on that it covers.
void NoteCovered(__m128i covered, int left, std::span<DrawnSpan> rows) {
  alignas(16) std::array<uint32_t, kBand> columns;
  _mm_store_si128(reinterpret_cast<__m128i*>(columns.data()), covered);
  for (size_t lane = 0; lane < rows.size(); ++lane) {
    DrawnSpan& drawn = rows[lane];
    if (columns[lane] == 0) continue;
    if (drawn.end == 0) drawn.first = left + std::countr_zero(columns[lane]);
    drawn.end = left + 32 - std::countl_zero(columns[lane]);
  }
}

// Stores `count` columns of pixels, one row in each lane, in `band` rows from `first` on.
void StoreColumns(std::span<__m128i> mixed, int count, int band, uint32_t* first, int stride) {
  for (int i = 0; i < count; i += 4) {
    std::array<__m128i, kBand> pixels{mixed[i], mixed[i + 1], mixed[i + 2], mixed[i + 3]};
    Transpose(pixels[0], pixels[1], pixels[2], pixels[3]);
    for (int lane = 0; lane < band; ++lane) {
      uint32_t* row = first + static_cast<ptrdiff_t>(lane) * stride + i;
      if (i + 4 <= count) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), pixels[lane]);
      } else {
        alignas(16) std::array<uint32_t, 4> last;
        _mm_store_si128(reinterpret_cast<__m128i*>(last.data()), pixels[lane]);
        std::copy_n(last.begin(), count - i, row);
      }
    }
  }
}

}  // namespace

LitTexels::LitTexels(PixelView pixels, int width, int height)
    : width_(width), height_(height), sums_(static_cast<size_t>(width + 1) * (height + 1)) {
  for (int y = 0; y < height; ++y) {
    uint32_t inRow = 0;
    const uint32_t* row = pixels.pixels + static_cast<ptrdiff_t>(y) * pixels.stride;
    uint32_t* sums = sums_.data() + static_cast<ptrdiff_t>(y + 1) * (width + 1);
    for (int x = 0; x < width; ++x) {
      inRow += row[x] != 0;
      sums[x + 1] = sums[x + 1 - (width + 1)] + inRow;
    }
  }
}

bool LitTexels::AreClear(int left, int top, int right, int bottom) const {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_ - 1);
  bottom = std::min(bottom, height_ - 1);
  if (left > right || top > bottom) return true;
  const auto sum = [&](int x, int y) { return sums_[static_cast<size_t>(y) * (width_ + 1) + x]; };
  return sum(right + 1, bottom + 1) - sum(left, bottom + 1) - sum(right + 1, top) + sum(left, top) == 0;
}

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
          std::vector<DrawnSpan>& rows, DrawnSpan shown) {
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
  const Lanes lanes(toUnit, toTexture, maxSum, texture);
  for (int left = 0; left < area.width; left += kStripWidth) {
    const int count = std::min(area.width - left, kStripWidth);
    for (int top = 0; top < height; top += kBand) {
      const int band = std::min(height - top, kBand);
      const std::span<Vec2> starts = std::span(units).subspan(top, band);
      const bool isClear = left + count <= shown.first || left >= shown.end ||
                           ReadsNothing(texture, toTexture, starts, toUnit.xAxis, count);
      alignas(16) std::array<__m128i, kStripWidth + 3> mixed;
      const __m128i covered = lanes.Step(starts, count, isClear, mixed);
      NoteCovered(covered, left, std::span(rows).subspan(top, band));
      StoreColumns(mixed, count, band, target.pixels + static_cast<ptrdiff_t>(top) * target.stride + left,
                   target.stride);
    }
  }
}

}  // namespace Engine
