// Turns draw lists into pixels, in a window or in memory.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/stretch_cache.h"
#include "engine/render/texture_atlas.h"
#include "engine/render/warp.h"

struct SDL_Surface;
struct SDL_Window;

namespace Engine {

class Renderer {
 public:
  // Uses the graphics card where there is one. Both constructors throw when nothing can be drawn.
  explicit Renderer(SDL_Window& window);
  // Draws in memory, and needs no display.
  Renderer(int width, int height);

  // The whole target, in real pixels.
  PixelRect Bounds() const;
  TextureAtlas& Atlas() { return atlas_; }

  // Draws the whole list afresh.
  void Draw(const DrawList& list);
  // Draws the list again within `areas` only, over a picture that is the same elsewhere. Where the target does not
  // keep its pixels from one frame to the next, as with a graphics card, it draws everything.
  void Redraw(const DrawList& list, std::span<const PixelRect> areas);
  // Shows what was drawn since the last time; a window only receives the areas that were drawn again.
  void Present();
  Bitmap ReadPixels() const;

 private:
  struct Deleter {
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Renderer* renderer) const;
  };

  // A stretched picture of the atlas, at one size, cut as its own clip cuts it: what a redraw of a part of the target
  // copies from, where the whole frame's draw would have stretched it through that clip.
  struct StretchKey {
    SDL_Texture* texture = nullptr;
    PixelRect source;
    // The part that is stretched, within the whole.
    PixelRect cut;
    int width = 0;
    int height = 0;
    uint64_t generation = 0;

    bool operator==(const StretchKey&) const = default;
  };
  struct CutStretch {
    StretchKey key;
    OwnedTexture texture;
    uint64_t lastUsedFrame = 0;
  };

  void DrawBatches(const DrawList& list, const PixelRect* area);
  void DrawStretched(const DrawBatch& batch, const DrawQuad& quad);
  std::vector<CutStretch>::iterator Stretch(const DrawBatch& batch, const DrawQuad& quad, const StretchKey& key,
                                            const PixelRect& target);
  void DrawTriangles(SDL_Texture* texture, std::span<const DrawQuad> quads);
  void DrawInSoftware(const DrawBatch& batch, const DrawQuad& quad);
  void DrawWarped(const DrawBatch& batch, const DrawQuad& quad);
  // What Warp reads of the texture, whose pixels are `page`, for the quad.
  TexelWindow Sampled(SDL_Texture* texture, PixelView page, const DrawQuad& quad);
  // What the renderer's drawing is clipped to now.
  PixelRect Clip() const;
  // What the clip lets through of the target.
  PixelRect Visible() const;
  // The pixels that the software renderer draws on, once it has drawn all it was given. None when BlendOnto cannot
  // write them, or when nothing may be drawn.
  std::optional<PixelView> WritableDisplay();
  // Copies `source` of `pixels` at its own size, within `visible`, as SDL would copy it with that tint: blended, or
  // with neither tint nor fade and not blended.
  static void BlendOnto(PixelView display, PixelView pixels, const PixelRect& source, const PixelRect& target,
                        Color32 tint, bool isBlended, const PixelRect& visible);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SDL_Surface, Deleter> surface_;
  std::unique_ptr<SDL_Renderer, Deleter> renderer_;
  TextureAtlas atlas_;
  bool isSoftware_ = IsSoftware(renderer_.get());
  StretchCache stretched_{renderer_.get()};
  OwnedTexture warped_;
  PixelRect warpedBounds_;
  std::vector<DrawnSpan> warpedRows_;
  // Parts of textures that turned pictures read, copied apart.
  struct SampledPart {
    SDL_Texture* texture = nullptr;
    PixelRect part;
    uint64_t generation = 0;
    std::vector<uint32_t> pixels;
    LitTexels lit;
    uint64_t lastUsedFrame = 0;
  };
  std::vector<SampledPart> samples_;
  std::vector<DrawVertex> vertices_;
  // What Present has yet to show, when not everything.
  std::vector<PixelRect> unshown_;
  std::vector<CutStretch> cutStretches_;
  uint64_t frame_ = 0;
  bool isAllUnshown_ = false;
};

}  // namespace Engine
