/*
 * Creates, locks and frees SDL textures, and turns SDL's failures to create or lock into
 * exceptions. The kind of renderer decides the access: the software renderer gets streaming
 * textures, which LockedTexture depends on, since SDL refuses to lock a static one.
 */
#include "engine/render/owned_texture.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

void TextureDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

OwnedTexture CreateTexture(SDL_Renderer* renderer, int width, int height) {
  const int access = IsSoftware(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  OwnedTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
  if (!texture)
    throw std::runtime_error(fmt::format("Cannot create a {}x{} texture: {}", width, height, SDL_GetError()));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Should the query fail, the zeroed info has no flag set and the answer is false.
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

LockedTexture::LockedTexture(SDL_Texture* texture) : texture_(texture) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0 || !pixels)
    throw std::runtime_error(fmt::format("Cannot reach a texture's pixels: {}", SDL_GetError()));
  // SDL gives the pitch in bytes, while the view counts pixels: a pitch of 1024 becomes a stride
  // of 256.
  view = {static_cast<uint32_t*>(pixels), pitch / static_cast<int>(sizeof(uint32_t))};
}

LockedTexture::~LockedTexture() {
  SDL_UnlockTexture(texture_);
}

}  // namespace Engine
