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
__m128i DivideBy255(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(1));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels, a channel in each lane from blue up to alpha, as BlendOne blends them.
__m128i BlendTwo(__m128i from, __m128i to, __m128i tint) {
  // The alpha lane of `tinted` is the source's alpha faded by the tint.
  const __m128i tinted = DivideBy255(_mm_mullo_epi16(from, tint));
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xFF), 0xFF);
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(DivideBy255(_mm_mullo_epi16(tinted, alpha)), DivideBy255(_mm_mullo_epi16(rest, to)));
}
#endif

}  // namespace

void BlendTinted(const uint32_t* source, uint32_t* target, int count, Color32 tint) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  const __m128i shown = _mm_set1_epi32(0x00FFFFFF);
  for (; i + 4 <= count; i += 4) {
    const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i to = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    __m128i blended = to;
    // Clear pixels, as most of a soft glow's are, leave the display as it was.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(from, _mm_set1_epi32(static_cast<int>(0xFF000000))), zero)) !=
        0xFFFF) {
      const __m128i low = BlendTwo(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(to, zero), tints);
      const __m128i high = BlendTwo(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(to, zero), tints);
      blended = _mm_packus_epi16(low, high);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_and_si128(blended, shown));
  }
#endif
  for (; i < count; ++i) target[i] = BlendOne(source[i], target[i], tint);
}

}  // namespace Engine
