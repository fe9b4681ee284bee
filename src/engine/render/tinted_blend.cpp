#include "engine/render/tinted_blend.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Engine {
namespace {

uint32_t BlendOne(uint32_t from, uint32_t to, Color32 tint) {
  const uint32_t alpha = DivideBy255((from >> 24) * tint.a);
  const auto channel = [&](int shift, uint32_t tintOfChannel) {
    const uint32_t tinted = DivideBy255((from >> shift & 0xFF) * tintOfChannel);
    return (DivideBy255(tinted * alpha) + DivideBy255((255 - alpha) * (to >> shift & 0xFF))) << shift;
  };
  return channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

#ifdef __SSE2__
// DivideBy255 in each lane of sixteen bits: no product of two bytes, nor anything added to it here, reaches 65536.
// Adding a 256th of x + 1 before dropping the fraction gives what adding its whole 256ths gives, so the two steps
// of the scalar form are one multiplication by 257 here.
__m128i DivideBy255(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

// What two pixels give of their own to the blend, and how much of the display they leave, a channel in each lane from
// blue up to alpha, as BlendOne takes them.
struct Share {
  __m128i own;
  __m128i rest;
};

// The alpha lane of each of two pixels, a channel in each lane, in every lane of that pixel.
__m128i AlphaInEveryLane(__m128i pixels) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF);
}

Share ShareOf(__m128i from, __m128i tint) {
  // The alpha lane of `tinted` is the source's alpha faded by the tint.
  const __m128i tinted = DivideBy255(_mm_mullo_epi16(from, tint));
  const __m128i alpha = AlphaInEveryLane(tinted);
  return {DivideBy255(_mm_mullo_epi16(tinted, alpha)), _mm_sub_epi16(_mm_set1_epi16(255), alpha)};
}

__m128i BlendTwo(const Share& share, __m128i to) {
  return _mm_add_epi16(share.own, DivideBy255(_mm_mullo_epi16(share.rest, to)));
}

// Each bit from `chosen` where `mask` has it set, and from `otherwise` where not.
__m128i Choose(__m128i mask, __m128i chosen, __m128i otherwise) {
  return _mm_or_si128(_mm_and_si128(mask, chosen), _mm_andnot_si128(mask, otherwise));
}
#endif

uint32_t BlendUntintedOne(uint32_t from, uint32_t to) {
  const uint32_t alpha = from >> 24;
  if (alpha == 0) return to;
  if (alpha == 255) return from & 0x00FFFFFF;
  const auto channel = [&](int shift) {
    return (((from >> shift & 0xFF) * alpha >> 8) + ((to >> shift & 0xFF) * (255 - alpha) >> 8)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

}  // namespace

void BlendUntinted(const uint32_t* source, uint32_t* target, int count) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000));
  const __m128i shown = _mm_set1_epi32(0x00FFFFFF);
  const __m128i full = _mm_set1_epi16(255);
  for (; i + 4 <= count; i += 4) {
    const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i alphas = _mm_and_si128(from, opaque);
    const __m128i isClear = _mm_cmpeq_epi32(alphas, zero);
    if (_mm_movemask_epi8(isClear) == 0xFFFF) continue;
    const __m128i isOpaque = _mm_cmpeq_epi32(alphas, opaque);
    const __m128i to = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    // Two pixels, a channel in each lane.
    const auto half = [&](__m128i fromHalf, __m128i toHalf) {
      const __m128i alpha = AlphaInEveryLane(fromHalf);
      return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(fromHalf, alpha), 8),
                           _mm_srli_epi16(_mm_mullo_epi16(toHalf, _mm_sub_epi16(full, alpha)), 8));
    };
    const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(to, zero)),
                                           half(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(to, zero)));
    // An opaque pixel is the picture's own, and a clear one leaves the display as it was.
    const __m128i blended = _mm_and_si128(Choose(isOpaque, from, mixed), shown);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), Choose(isClear, to, blended));
  }
#endif
  for (; i < count; ++i) target[i] = BlendUntintedOne(source[i], target[i]);
}

void CopyColours(const uint32_t* source, uint32_t* target, int count) {
  for (int i = 0; i < count; ++i) target[i] = source[i] & 0x00FFFFFF;
}

void BlendTinted(const uint32_t* source, uint32_t* target, int count, Color32 tint) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  const __m128i shown = _mm_set1_epi32(0x00FFFFFF);
  // A veil or a stretched picture repeats the same pixels for long runs, whose shares are taken once.
  __m128i last = zero;
  Share low = ShareOf(zero, tints);
  Share high = low;
  for (; i + 4 <= count; i += 4) {
    const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    // Clear pixels, as most of a soft glow's are, leave the display as it was.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(from, _mm_set1_epi32(static_cast<int>(0xFF000000))), zero)) ==
        0xFFFF) {
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(from, last)) != 0xFFFF) {
      low = ShareOf(_mm_unpacklo_epi8(from, zero), tints);
      high = ShareOf(_mm_unpackhi_epi8(from, zero), tints);
      last = from;
    }
    const __m128i to = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    const __m128i blended =
        _mm_packus_epi16(BlendTwo(low, _mm_unpacklo_epi8(to, zero)), BlendTwo(high, _mm_unpackhi_epi8(to, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_and_si128(blended, shown));
  }
#endif
  for (; i < count; ++i) target[i] = BlendOne(source[i], target[i], tint);
}

}  // namespace Engine
