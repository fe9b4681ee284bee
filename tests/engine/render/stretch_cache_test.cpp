/*
 * Checks when a stretched copy of a picture is kept, made anew or dropped, with colours as the
 * evidence: the source is refilled behind the cache's back, and the first pixel tells whether an
 * old copy was returned. BeginFrame takes a count of texture reuses, and the second test checks
 * when the atlas raises its own.
 */
#include "engine/render/stretch_cache.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture_atlas.h"

namespace Engine {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

class StretchCacheTest : public testing::Test {
 protected:
  StretchCacheTest(const StretchCacheTest&) = delete;
  StretchCacheTest& operator=(const StretchCacheTest&) = delete;
  StretchCacheTest() = default;
  ~StretchCacheTest() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  static void Fill(SDL_Texture* texture, uint32_t colour) {
    const LockedTexture locked(texture);
    // Fills four rows, padding included, so the texture must have at least four.
    std::fill_n(locked.view.pixels, locked.view.stride * 4, colour);
  }

  // The temporary lock lasts until the pixel has been read.
  static uint32_t FirstPixel(SDL_Texture* texture) { return *LockedTexture(texture).view.pixels; }

  SDL_Surface* surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_XRGB8888);
  SDL_Renderer* renderer_ = SDL_CreateSoftwareRenderer(surface_);
};

TEST_F(StretchCacheTest, KeepsAStretchUntilItGoesUnshownOrItsTextureIsReused) {
  const OwnedTexture picture = CreateTexture(renderer_, 4, 4);
  Fill(picture.get(), kRed);
  StretchCache cache(renderer_);
  const auto stretch = [&] { return cache.Stretched(picture.get(), {0, 0, 4, 4}, 8, 6); };
  cache.BeginFrame(0);
  SDL_Texture* first = stretch();
  EXPECT_EQ(FirstPixel(first), kRed);
  EXPECT_EQ(stretch(), first);

  // A picture's area keeps what it holds until the atlas reuses its textures.
  Fill(picture.get(), kGreen);
  // The count is still 0, so the red copy stays although its source is now green.
  cache.BeginFrame(0);
  EXPECT_EQ(FirstPixel(stretch()), kRed);
  cache.BeginFrame(1);
  EXPECT_EQ(FirstPixel(stretch()), kGreen);
  EXPECT_EQ(cache.Size(), 1U);

  // The first call ends a frame that showed the stretch, the second one that did not.
  cache.BeginFrame(1);
  cache.BeginFrame(1);
  EXPECT_EQ(cache.Size(), 0U);
}

TEST_F(StretchCacheTest, TheAtlasCountsAReuseOnlyWhenItFreesTexturesOrAreas) {
  TextureAtlas atlas(renderer_);
  const uint64_t before = atlas.Reuses();
  atlas.Add({AtlasKey::Kind::Picture, 1}, Bitmap(4, 4, {1, 2, 3, 255}));
  atlas.Add({AtlasKey::Kind::Picture, 2}, Bitmap(1100, 2, {1, 2, 3, 255}));
  atlas.BeginFrame();
  EXPECT_EQ(atlas.Reuses(), before);
  atlas.Clear();
  EXPECT_GT(atlas.Reuses(), before);
}

}  // namespace
}  // namespace Engine
