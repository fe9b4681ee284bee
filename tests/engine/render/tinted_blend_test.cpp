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

constexpr int kPixels = 4096;

// Pixels of every alpha, clear and opaque ones among them and runs that repeat the same few, over a display whose
// unshown byte holds anything.
struct Rows {
  Rows() {
    std::mt19937 random(7);
    for (int i = 0; i < kPixels; ++i) {
      source[i] = random();
      if (i % 5 == 0) source[i] &= 0x00FFFFFF;
      if (i % 7 == 0) source[i] |= 0xFF000000;
      if (i % 256 >= 128) source[i] = source[i - 4];
      display[i] = random();
    }
  }

  // What SDL's own copy of `source` onto `display` shows, with that tint and blending.
  std::vector<uint32_t> Copied(Color32 tint, SDL_BlendMode blend) {
    std::vector<uint32_t> copied = display;
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(source.data(), kPixels, 1, 32, kPixels * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(copied.data(), kPixels, 1, 32, kPixels * 4, SDL_PIXELFORMAT_XRGB8888);
    SDL_SetSurfaceBlendMode(from, blend);
    SDL_SetSurfaceColorMod(from, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(from, tint.a);
    EXPECT_EQ(SDL_BlitSurface(from, nullptr, to, nullptr), 0) << SDL_GetError();
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
    return copied;
  }

  // The same by `blend`, in two runs, so that some pixels go through the form for one pixel at a time.
  template <class Blend>
  std::vector<uint32_t> Blended(Blend blend) {
    std::vector<uint32_t> blended = display;
    constexpr int kFirstRun = 3;
    blend(source.data(), blended.data(), kFirstRun);
    blend(source.data() + kFirstRun, blended.data() + kFirstRun, kPixels - kFirstRun);
    return blended;
  }

  std::vector<uint32_t> source = std::vector<uint32_t>(kPixels);
  std::vector<uint32_t> display = std::vector<uint32_t>(kPixels);
};

void ExpectSameColours(const std::vector<uint32_t>& blended, const std::vector<uint32_t>& expected) {
  for (int i = 0; i < kPixels; ++i) {
    ASSERT_EQ(blended[i] & 0x00FFFFFF, expected[i] & 0x00FFFFFF) << "pixel " << i;
  }
}

// SDL's own blended copy, with the same tint, is the measure.
TEST(TintedBlendTest, GivesWhatABlendedCopyWithTheSameTintGives) {
  Rows rows;
  for (const Color32 tint : {Color32{255, 255, 255, 128}, Color32{242, 235, 220, 255}, Color32{95, 201, 168, 77},
                             Color32{0, 0, 0, 255}, Color32{255, 255, 255, 1}, Color32{18, 200, 255, 254}}) {
    SCOPED_TRACE(testing::Message() << "tint " << +tint.r << "," << +tint.g << "," << +tint.b << "," << +tint.a);
    ExpectSameColours(
        rows.Blended([&](const uint32_t* from, uint32_t* to, int count) { BlendTinted(from, to, count, tint); }),
        rows.Copied(tint, SDL_BLENDMODE_BLEND));
  }
}

// With neither tint nor fade, SDL's copies round in a way of their own, blended or not.
TEST(TintedBlendTest, GivesWhatACopyWithNeitherTintNorFadeGives) {
  Rows rows;
  constexpr Color32 kNone{255, 255, 255, 255};
  {
    SCOPED_TRACE("blended");
    ExpectSameColours(rows.Blended(BlendUntinted), rows.Copied(kNone, SDL_BLENDMODE_BLEND));
  }
  {
    SCOPED_TRACE("copied");
    ExpectSameColours(rows.Blended(CopyColours), rows.Copied(kNone, SDL_BLENDMODE_NONE));
  }
}

}  // namespace
}  // namespace Engine
