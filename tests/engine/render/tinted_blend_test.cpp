#include "engine/render/tinted_blend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Engine {
namespace {

TEST(TintedBlendTest, DividesEveryProductOfTwoBytesExactly) {
  for (uint32_t product = 0; product <= 255 * 255; ++product) ASSERT_EQ(DivideBy255(product), product / 255) << product;
}

// SDL's own blended copy, with the same tint, is the measure.
TEST(TintedBlendTest, GivesWhatABlendedCopyWithTheSameTintGives) {
  constexpr int kPixels = 4096;
  std::mt19937 random(7);
  std::vector<uint32_t> source(kPixels);
  std::vector<uint32_t> display(kPixels);
  for (int i = 0; i < kPixels; ++i) {
    source[i] = random();
    if (i % 5 == 0) source[i] &= 0x00FFFFFF;
    if (i % 7 == 0) source[i] |= 0xFF000000;
    display[i] = random() & 0x00FFFFFF;
  }
  SDL_Surface* from =
      SDL_CreateRGBSurfaceWithFormatFrom(source.data(), kPixels, 1, 32, kPixels * 4, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(from, nullptr);
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
  for (const Color32 tint : {Color32{255, 255, 255, 128}, Color32{242, 235, 220, 255}, Color32{95, 201, 168, 77},
                             Color32{0, 0, 0, 255}, Color32{255, 255, 255, 1}, Color32{18, 200, 255, 254}}) {
    std::vector<uint32_t> expected = display;
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(expected.data(), kPixels, 1, 32, kPixels * 4, SDL_PIXELFORMAT_XRGB8888);
    SDL_SetSurfaceColorMod(from, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(from, tint.a);
    ASSERT_EQ(SDL_BlitSurface(from, nullptr, to, nullptr), 0);
    SDL_FreeSurface(to);
    std::vector<uint32_t> blended = display;
    // Blended in two runs, so that some pixels go through the blend of one pixel at a time.
    constexpr int kFirstRun = 3;
    BlendTinted(source.data(), blended.data(), kFirstRun, tint);
    BlendTinted(source.data() + kFirstRun, blended.data() + kFirstRun, kPixels - kFirstRun, tint);
    for (int i = 0; i < kPixels; ++i) {
      ASSERT_EQ(blended[i] & 0x00FFFFFF, expected[i] & 0x00FFFFFF)
          << "pixel " << i << " tint " << +tint.r << "," << +tint.g << "," << +tint.b << "," << +tint.a;
    }
  }
  SDL_FreeSurface(from);
}

}  // namespace
}  // namespace Engine
