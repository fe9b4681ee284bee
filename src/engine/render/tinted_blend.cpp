#include "engine/render/tinted_blend.h"

namespace Engine {

void BlendTinted(const uint32_t* source, uint32_t* target, int count, Color32 tint) {
  for (int i = 0; i < count; ++i) {
    const uint32_t from = source[i];
    const uint32_t to = target[i];
    const uint32_t alpha = DivideBy255((from >> 24) * tint.a);
    const auto channel = [&](int shift, uint32_t tintOfChannel) {
      const uint32_t tinted = DivideBy255((from >> shift & 0xFF) * tintOfChannel);
      return (DivideBy255(tinted * alpha) + DivideBy255((255 - alpha) * (to >> shift & 0xFF))) << shift;
    };
    target[i] = channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
  }
}

}  // namespace Engine
