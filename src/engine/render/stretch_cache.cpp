/*
 * Stretches a part of a texture once, in memory, and hands out that same result for as long as
 * every frame asks for it. Stretched marks an entry as used; BeginFrame drops the unmarked ones
 * and takes the mark off the rest, so it belongs before a frame's first request. The cache owns
 * what it returns, which a later BeginFrame may free.
 */
#include "engine/render/stretch_cache.h"

#include <SDL.h>
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// A texture's own pixels seen as a surface, as the software renderer sees them.
std::unique_ptr<SDL_Surface, SurfaceDeleter> SurfaceOf(SDL_Texture* texture, const PixelView& pixels) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // Borrows the locked pixels without copying them, so the surface must not outlive the lock.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.pixels, width, height, 32, pixels.stride * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::runtime_error(fmt::format("Cannot read a texture: {}", SDL_GetError()));
  return surface;
}

}  // namespace

size_t StretchCache::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<const void*>()(key.texture);
  for (const int value : {key.part.x, key.part.y, key.part.width, key.part.height, key.width, key.height})
    hash = hash * 0x9E3779B97F4A7C15ULL + static_cast<size_t>(value);
  return hash;
}

SDL_Texture* StretchCache::Stretched(SDL_Texture* texture, const PixelRect& part, int width, int height) {
  const Key key{texture, part, width, height};
  if (const auto found = entries_.find(key); found != entries_.end()) {
    found->second.isUsed = true;
    return found->second.texture.get();
  }
  OwnedTexture stretched = CreateTexture(renderer_, width, height);
  {
    // Locals go in reverse order: the surfaces first, then the locks, all before the texture is
    // handed out.
    const LockedTexture from(texture);
    const LockedTexture to(stretched.get());
    const auto source = SurfaceOf(texture, from.view);
    const auto target = SurfaceOf(stretched.get(), to.view);
    const SDL_Rect area{part.x, part.y, part.width, part.height};
    if (SDL_SoftStretchLinear(source.get(), &area, target.get(), nullptr) != 0)
      throw std::runtime_error(fmt::format("Cannot stretch a picture: {}", SDL_GetError()));
  }
  // Added only once the stretch has succeeded, so a throw leaves no blank entry to be found later.
  return entries_.emplace(key, Entry{std::move(stretched)}).first->second.texture.get();
}

void StretchCache::BeginFrame(uint64_t texturesReused) {
  if (texturesReused != texturesReused_) {
    entries_.clear();
    texturesReused_ = texturesReused;
  }
  std::erase_if(entries_, [](const auto& item) { return !item.second.isUsed; });
  for (auto& [key, entry] : entries_) entry.isUsed = false;
}

}  // namespace Engine
