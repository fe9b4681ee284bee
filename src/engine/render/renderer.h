// Turns draw lists into pixels, in a window or in memory.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_atlas.h"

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

  void Draw(const DrawList& list);
  void Present();
  Bitmap ReadPixels() const;

 private:
  struct Deleter {
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Renderer* renderer) const;
  };

  void DrawTriangles(SDL_Texture* texture, std::span<const DrawQuad> quads);
  void DrawInSoftware(const DrawBatch& batch, const DrawQuad& quad);
  void DrawWarped(const DrawBatch& batch, const DrawQuad& quad);

  std::unique_ptr<SDL_Surface, Deleter> surface_;
  std::unique_ptr<SDL_Renderer, Deleter> renderer_;
  TextureAtlas atlas_;
  bool isSoftware_ = IsSoftware(renderer_.get());
  OwnedTexture warped_;
  PixelRect warpedBounds_;
  std::vector<DrawVertex> vertices_;
};

}  // namespace Engine
