#include "engine/render/renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/warp.h"

namespace Engine {
namespace {

// Shows beside the canvas in a window of another shape.
constexpr Color32 kBackground{8, 10, 14, 255};

template <class T>
T* Checked(T* created) {
  if (!created) throw std::runtime_error(fmt::format("Cannot start drawing: {}", SDL_GetError()));
  return created;
}

SDL_Renderer* CreateForWindow(SDL_Window& window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, 0);
  return renderer ? renderer : SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

// The whole pixels between two corners, at least one each way.
SDL_Rect Between(float x0, float y0, float x1, float y1) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int left = round(std::min(x0, x1));
  const int top = round(std::min(y0, y1));
  return {left, top, std::max(1, round(std::max(x0, x1)) - left), std::max(1, round(std::max(y0, y1)) - top)};
}

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Rect source, SDL_Rect target, Color32 tint,
          SDL_BlendMode blend) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderCopy(renderer, texture, &source, &target);
}

// The software renderer hands out the texture's own pixels, so they can be read as well.
class LockedTexture {
 public:
  explicit LockedTexture(SDL_Texture* texture) : texture_(texture) {
    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    view = {Checked(static_cast<uint32_t*>(pixels)), pitch / static_cast<int>(sizeof(uint32_t))};
  }
  LockedTexture(const LockedTexture&) = delete;
  LockedTexture& operator=(const LockedTexture&) = delete;
  ~LockedTexture() { SDL_UnlockTexture(texture_); }

  PixelView view;

 private:
  SDL_Texture* texture_;
};

}  // namespace

void Renderer::Deleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}
void Renderer::Deleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}

Renderer::Renderer(SDL_Window& window) : renderer_(Checked(CreateForWindow(window))), atlas_(renderer_.get()) {}

Renderer::Renderer(int width, int height)
    : surface_(Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888))),
      renderer_(Checked(SDL_CreateSoftwareRenderer(surface_.get()))),
      atlas_(renderer_.get()) {}

PixelRect Renderer::Bounds() const {
  PixelRect bounds;
  SDL_GetRendererOutputSize(renderer_.get(), &bounds.width, &bounds.height);
  return bounds;
}

void Renderer::Draw(const DrawList& list) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer);

  std::span<const DrawQuad> remaining = list.quads;
  for (const DrawBatch& batch : list.batches) {
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    SDL_RenderSetClipRect(renderer, &clip);
    const auto quads = remaining.first(batch.quadCount);
    remaining = remaining.subspan(batch.quadCount);
    if (isSoftware_) {
      for (const DrawQuad& quad : quads) DrawInSoftware(batch, quad);
    } else {
      DrawTriangles(batch.texture, quads);
    }
  }
  SDL_RenderFlush(renderer);
}

void Renderer::Present() {
  SDL_RenderPresent(renderer_.get());
}

Bitmap Renderer::ReadPixels() const {
  const PixelRect bounds = Bounds();
  Bitmap picture(bounds.width, bounds.height);
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                       bounds.width * sizeof(Color32));
  return picture;
}

void Renderer::DrawTriangles(SDL_Texture* texture, std::span<const DrawQuad> quads) {
  int width = 1;
  int height = 1;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  vertices_.clear();
  for (const DrawQuad& quad : quads) {
    for (const int corner : {0, 1, 2, 2, 3, 0}) {
      DrawVertex& vertex = vertices_.emplace_back(quad.corners[corner]);
      vertex.u /= width;
      vertex.v /= height;
    }
  }
  constexpr int kStride = sizeof(DrawVertex);
  const DrawVertex& first = vertices_.front();
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                        kStride, &first.u, kStride, static_cast<int>(vertices_.size()), nullptr, 0, 0);
}

// Without a graphics card, filling or copying a rectangle is many times faster than rasterising two triangles.
void Renderer::DrawInSoftware(const DrawBatch& batch, const DrawQuad& quad) {
  SDL_Renderer* renderer = renderer_.get();
  const DrawVertex& from = quad.corners[0];
  const DrawVertex& to = quad.corners[2];
  const Color32 color = from.color;
  const SDL_BlendMode blend =
      quad.isUpright && quad.isOpaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(renderer, blend);
  if (!quad.isUpright) return quad.isPlain ? DrawTriangles(nullptr, {&quad, 1}) : DrawWarped(batch, quad);

  const SDL_Rect target = Between(from.x, from.y, to.x, to.y);
  if (!quad.isPlain) return Copy(renderer, batch.texture, Between(from.u, from.v, to.u, to.v), target, color, blend);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer, &target);
}

void Renderer::DrawWarped(const DrawBatch& batch, const DrawQuad& quad) {
  const PixelRect area = CoveredArea(quad, batch.clip);
  if (area.width <= 0 || area.height <= 0) return;
  if (area.width > warpedBounds_.width || area.height > warpedBounds_.height) {
    warpedBounds_ = {0, 0, std::max(area.width, warpedBounds_.width), std::max(area.height, warpedBounds_.height)};
    warped_ = CreateTexture(renderer_.get(), warpedBounds_.width, warpedBounds_.height);
  }
  Warp(quad, LockedTexture(batch.texture).view, area, LockedTexture(warped_.get()).view);
  Copy(renderer_.get(), warped_.get(), {0, 0, area.width, area.height}, {area.x, area.y, area.width, area.height},
       quad.corners[0].color, SDL_BLENDMODE_BLEND);
}

}  // namespace Engine
