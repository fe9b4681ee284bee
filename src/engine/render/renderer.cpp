#include "engine/render/renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

}  // namespace

void Renderer::Deleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}
void Renderer::Deleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}

Renderer::Renderer(SDL_Window& window) : renderer_(Checked(CreateForWindow(window))), atlas_(renderer_.get()) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  isSoftware_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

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
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer);

  std::span<const DrawQuad> remaining = list.quads;
  for (const DrawBatch& batch : list.batches) {
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    SDL_RenderSetClipRect(renderer, &clip);
    const auto quads = remaining.first(batch.quadCount);
    remaining = remaining.subspan(batch.quadCount);
    if (isSoftware_) {
      for (const DrawQuad& quad : quads) DrawInSoftware(batch.texture, quad);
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
void Renderer::DrawInSoftware(SDL_Texture* texture, const DrawQuad& quad) {
  if (!quad.isUpright) return DrawTriangles(quad.isPlain ? nullptr : texture, {&quad, 1});

  SDL_Renderer* renderer = renderer_.get();
  const DrawVertex& from = quad.corners[0];
  const DrawVertex& to = quad.corners[2];
  const Color32 color = from.color;
  const SDL_Rect target = Between(from.x, from.y, to.x, to.y);
  const SDL_BlendMode blend = quad.isOpaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (quad.isPlain) {
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  const SDL_Rect source = Between(from.u, from.v, to.u, to.v);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderCopy(renderer, texture, &source, &target);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace Engine
