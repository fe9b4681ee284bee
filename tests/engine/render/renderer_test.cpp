/*
 * Draws seeded noise pictures through Renderer and requires the pixels read back to equal, bit for
 * bit, what SDL's software renderer makes of the same copy. Pictures go into the renderer's atlas,
 * quads built over their atlas areas go into a DrawList, and Reference draws the expected frame
 * from the same texels. Turned quads are first warped into a buffer, which Reference then copies
 * with the tint. The redraw test measures Redraw against a full Draw instead, and the last test
 * measures a renderer on a window against one in memory.
 */
#include "engine/render/renderer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "engine/core/geometry.h"

namespace Engine {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr PixelRect kWhole{0, 0, kWidth, kHeight};
// White at full alpha: as a tint it changes neither colour nor alpha.
constexpr Color32 kPlain{255, 255, 255, 255};

// The seed comes from the size alone, so a failing case repeats exactly and each 20 by 16 picture
// has the same colours, opaque or not. Unless opaque, alpha goes round by index: 255, then 0, then
// random. As 20 is no multiple of 3, the pattern shifts from row to row: row 1 starts at index 20,
// which has a random alpha.
Bitmap Noise(int width, int height, bool isOpaque) {
  std::mt19937 random(width * 31 + height);
  Bitmap picture(width, height);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint32_t bits = random();
    const auto alpha = static_cast<uint8_t>(isOpaque || i % 3 == 0 ? 255 : i % 3 == 1 ? 0 : bits >> 24);
    picture.pixels[i] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
                         alpha};
  }
  return picture;
}

// SDL's own software renderer, drawing each quad as one copy: the measure for every faster way.
class Reference {
 public:
  Reference()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    // Whole frames are compared, so this must be the very colour that Renderer leaves where no
    // quad is drawn.
    SDL_SetRenderDrawColor(renderer_, 8, 10, 14, 255);
    SDL_RenderClear(renderer_);
  }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  // Destroying the renderer would free its textures too, so they go first, and the surface goes
  // last because the renderer draws into it.
  ~Reference() {
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // Copies `source` of a texture that holds what `pixels` holds.
  void Copy(PixelView pixels, int width, int height, SDL_Rect source, SDL_Rect target, Color32 tint,
            const PixelRect& clip, bool isOpaque = false) {
    SDL_Texture* texture = textures_.emplace_back(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // SDL wants the pitch in bytes, while the stride counts pixels of four bytes.
    SDL_UpdateTexture(texture, nullptr, pixels.pixels, pixels.stride * 4);
    // An opaque picture still has to be blended once the tint fades it: only with a tint alpha of
    // 255 can its texels replace what lies below.
    SDL_SetTextureBlendMode(texture, isOpaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect cut{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer_, &cut);
    SDL_RenderCopy(renderer_, texture, &source, &target);
  }

  Bitmap Pixels() const {
    Bitmap picture(kWidth, kHeight);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), kWidth * 4);
    return picture;
  }

 private:
  // Declared before the renderer, and so initialised first, as the renderer is created from it.
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> textures_;
};

// Corners run clockwise from the upper left, with the right and bottom edges just past the last
// pixel: a target of {5, 4, 20, 16} gives (5, 4), (25, 4), (25, 20) and (5, 20).
DrawQuad Upright(const PixelRect& target, const PixelRect& source, Color32 tint, bool isOpaque) {
  const auto corner = [&](int right, int down) {
    return DrawVertex{
        static_cast<float>(target.x + right * target.width), static_cast<float>(target.y + down * target.height), tint,
        static_cast<float>(source.x + right * source.width), static_cast<float>(source.y + down * source.height)};
  };
  return {{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, true, false, isOpaque};
}

// Turned about its middle, and shown at `scale`.
DrawQuad Turned(Vec2 middle, float degrees, float scale, const PixelRect& source, Color32 tint) {
  const float cosine = std::cos(degrees * 3.14159265F / 180) * scale;
  const float sine = std::sin(degrees * 3.14159265F / 180) * scale;
  const auto corner = [&](int right, int down) {
    // Offsets are taken from the middle of the source: for 20 by 16 texels the first corner is
    // (-10, -8). Turned by 30 degrees at scale 1 that becomes about (-4.66, -11.93), so about a
    // middle of (30, 22) it lands near (25.34, 10.07). Since y grows downwards, positive degrees
    // turn clockwise on the display.
    const Vec2 offset{(right - 0.5F) * source.width, (down - 0.5F) * source.height};
    return DrawVertex{middle.x + offset.x * cosine - offset.y * sine, middle.y + offset.x * sine + offset.y * cosine,
                      tint, static_cast<float>(source.x + right * source.width),
                      static_cast<float>(source.y + down * source.height)};
  };
  return {{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}};
}

struct Drawn {
  Bitmap pixels;
  Bitmap expected;
};

class RendererTest : public testing::Test {
 protected:
  // The counter is raised for each picture, so the cases of a test, which share one renderer and
  // atlas, never use a key twice.
  const AtlasEntry& Add(const Bitmap& picture) {
    return renderer.Atlas().Add({AtlasKey::Kind::Picture, ++pictures}, picture);
  }

  static int Width(SDL_Texture* texture) {
    int width = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    return width;
  }
  static int Height(SDL_Texture* texture) {
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &height);
    return height;
  }

  Renderer renderer{kWidth, kHeight};
  uint64_t pictures = 0;
};

TEST_F(RendererTest, AnUprightPictureLooksAsOneCopyOfItWould) {
  struct Case {
    const char* name;
    PixelRect target;
    Color32 tint;
    bool isOpaque = false;
    PixelRect clip = kWhole;
  };
  // The numbers make each edge count. "Past the display" spans rows 30 to 59 of a display of 48,
  // so 18 rows are left. "Cut by the clip" spans x from 3 to 36 and y from 2 to 29, of which the
  // clip leaves 10 to 30 and 5 to 29.
  const Case cases[] = {
      {"as large", {5, 4, 20, 16}, kPlain},
      {"as large, tinted", {5, 4, 20, 16}, {242, 235, 220, 255}},
      {"as large, faded and cut", {5, 4, 20, 16}, {255, 255, 255, 140}, false, {9, 0, 40, 12}},
      {"larger", {3, 2, 33, 27}, kPlain},
      {"smaller, tinted and faded", {30, 20, 13, 11}, {95, 201, 168, 77}},
      {"larger and opaque", {3, 2, 33, 27}, kPlain, true},
      {"opaque and tinted", {3, 2, 33, 27}, {200, 100, 50, 255}, true},
      {"past the display", {-7, 30, 50, 30}, {255, 255, 255, 200}},
      {"past the display and cut", {-7, 30, 50, 30}, kPlain, false, {0, 0, 30, 40}},
      {"cut by the clip", {3, 2, 33, 27}, {255, 255, 255, 200}, false, {10, 5, 20, 30}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const AtlasEntry& picture = Add(Noise(20, 16, test.isOpaque));
    // Add is told nothing of opacity, so the atlas has to find it from the picture.
    ASSERT_EQ(picture.isOpaque, test.isOpaque);
    const PixelRect& area = picture.area;
    DrawList list;
    list.Add(Upright(test.target, area, test.tint, test.isOpaque), picture.texture, test.clip);
    Reference reference;
    {
      // The lock ends with this block, before the renderer draws from the same texture.
      const LockedTexture page(picture.texture);
      reference.Copy(
          page.view, Width(picture.texture), Height(picture.texture), {area.x, area.y, area.width, area.height},
          {test.target.x, test.target.y, test.target.width, test.target.height}, test.tint, test.clip, test.isOpaque);
    }
    // The second frame draws what the first one kept.
    for (int frame = 0; frame < 2; ++frame) {
      renderer.Draw(list);
      ASSERT_EQ(renderer.ReadPixels().pixels, reference.Pixels().pixels) << "frame " << frame;
    }
  }
}

TEST_F(RendererTest, ATurnedPictureLooksAsOneCopyOfItsWarpWould) {
  struct Case {
    const char* name;
    float degrees;
    float scale;
    Color32 tint;
    PixelRect clip = kWhole;
  };
  const Case cases[] = {
      {"turned", 30, 1, kPlain},
      {"turned, tinted and faded", 150, 1.3F, {95, 201, 168, 77}},
      {"turned and faded past the display", 45, 2.5F, {255, 255, 255, 128}},
      {"turned, tinted and cut", 200, 1, {242, 235, 220, 255}, {20, 10, 15, 30}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const AtlasEntry& picture = Add(Noise(20, 16, false));
    const DrawQuad quad = Turned({30, 22}, test.degrees, test.scale, picture.area, test.tint);
    DrawList list;
    list.Add(quad, picture.texture, test.clip);
    renderer.Draw(list);

    const PixelRect area = CoveredArea(quad, test.clip);
    // Starts all clear, so whatever the quad does not cover adds nothing when blended.
    std::vector<uint32_t> warped(static_cast<size_t>(area.width) * area.height);
    std::vector<DrawnSpan> rows;
    // The warp gives untinted texels; the tint comes in only with the copy below. The temporary
    // lock lasts until the end of this statement, so its view holds throughout the call.
    Warp(quad, {LockedTexture(picture.texture).view}, area, {warped.data(), area.width}, rows);
    Reference reference;
    // Source and target are of one size, so this copy tints and blends without any filtering of
    // its own.
    reference.Copy({warped.data(), area.width}, area.width, area.height, {0, 0, area.width, area.height},
                   {area.x, area.y, area.width, area.height}, test.tint, test.clip);
    EXPECT_EQ(renderer.ReadPixels().pixels, reference.Pixels().pixels);
  }
}

// A redrawn area is filled first, unless a picture over it leaves nothing of the fill to be seen: what the last frame
// left there, here red, must never show through.
TEST_F(RendererTest, ARedrawShowsNothingOfTheLastFrameUnderAPicture) {
  const PixelRect redrawn{8, 6, 40, 30};
  const Color32 faded{255, 255, 255, 200};
  struct Case {
    const char* name;
    PixelRect target;
    bool isOpaque = true;
    Color32 tint = kPlain;
    PixelRect clip = kWhole;
    // Corners of a slanted quad, in place of `target`'s.
    std::optional<std::array<Vec2, 4>> slanted;
  };
  // Several cases leave part of the area bare. A target from x = 9 misses column 8, one of 29 rows
  // misses row 35, and the clip of 20 rows leaves rows 26 to 35. The slanted quad's bounding box
  // covers the whole area, but the quad does not: its upper edge is at about y = 10.6 by x = 47,
  // so the upper right corner is bare.
  const Case cases[] = {
      {"opaque, over all of it", {4, 2, 50, 40}},
      {"opaque, exactly on it", redrawn},
      {"with see-through texels", {4, 2, 50, 40}, false},
      {"faded", {4, 2, 50, 40}, true, faded},
      {"tinted and faded", {4, 2, 50, 40}, true, {200, 100, 50, 180}},
      {"a column short", {9, 6, 39, 30}},
      {"a row short", {8, 6, 40, 29}},
      {"cut by its clip", {4, 2, 50, 40}, true, kPlain, {8, 6, 40, 20}},
      {"slanted", {}, true, kPlain, kWhole, std::array<Vec2, 4>{{{4, 2}, {54, 12}, {54, 42}, {4, 32}}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const AtlasEntry& picture = Add(Noise(20, 16, test.isOpaque));
    DrawList red;
    DrawQuad ground = Upright(kWhole, {}, {255, 0, 0, 255}, true);
    ground.isPlain = true;
    red.Add(ground, picture.texture, kWhole);
    DrawQuad quad = Upright(test.target, picture.area, test.tint, test.isOpaque);
    if (test.slanted) {
      for (size_t i = 0; i < 4; ++i) {
        quad.corners[i].x = (*test.slanted)[i].x;
        quad.corners[i].y = (*test.slanted)[i].y;
      }
      // The corners no longer form an upright rectangle, though they still take the same texels.
      quad.isUpright = false;
    }
    DrawList list;
    list.Add(quad, picture.texture, test.clip);

    renderer.Draw(red);
    renderer.Redraw(list, std::span(&redrawn, 1));
    const Bitmap drawn = renderer.ReadPixels();
    renderer.Draw(list);
    const Bitmap whole = renderer.ReadPixels();
    // Only the redrawn area is compared, as outside it the first frame may still be red.
    for (int y = redrawn.y; y < redrawn.y + redrawn.height; ++y) {
      for (int x = redrawn.x; x < redrawn.x + redrawn.width; ++x) {
        ASSERT_EQ(drawn.At(x, y), whole.At(x, y)) << "at " << x << ", " << y;
      }
    }
  }
}

// A window of the software renderer is drawn on through its own surface.
TEST(RendererInAWindowTest, LooksAsInMemory) {
  // Hints are set before the video subsystem starts, since the driver is chosen then, and with
  // override priority so that environment variables cannot change them.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("Test", 0, 0, kWidth, kHeight, 0);
  ASSERT_NE(window, nullptr);
  {
    // Both renderers live in this block, so that the one on the window is gone before the window
    // is destroyed.
    Renderer inWindow(*window);
    Renderer inMemory(kWidth, kHeight);
    const Bitmap picture = Noise(20, 16, false);
    const auto draw = [&](Renderer& renderer) {
      // Each renderer has an atlas of its own, so the same key serves in both.
      const AtlasEntry& entry = renderer.Atlas().Add({AtlasKey::Kind::Picture, 1}, picture);
      DrawList list;
      list.Add(Upright({5, 4, 20, 16}, entry.area, {242, 235, 220, 200}, false), entry.texture, {0, 0, 40, 30});
      list.Add(Upright({30, 20, 40, 32}, entry.area, {95, 201, 168, 77}, false), entry.texture, kWhole);
      list.Add(Turned({30, 22}, 150, 1.3F, entry.area, {255, 255, 255, 128}), entry.texture, kWhole);
      renderer.Draw(list);
      return renderer.ReadPixels();
    };
    EXPECT_EQ(draw(inWindow).pixels, draw(inMemory).pixels);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace Engine
