// A texture of the renderer that is destroyed with its owner, which must not outlive the renderer.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const;
};
using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Blended and filtered. Those of the software renderer can be locked to reach their pixels. Throws when it fails.
OwnedTexture CreateTexture(SDL_Renderer* renderer, int width, int height);

bool IsSoftware(SDL_Renderer* renderer);

// Someone else's pixels, four bytes each, in any order of channels.
struct PixelView {
  uint32_t* pixels = nullptr;
  int stride = 0;  // pixels from one row to the next
};

// The software renderer hands out a texture's own pixels, so they can be read as well as written. Throws when it
// cannot.
class LockedTexture {
 public:
  explicit LockedTexture(SDL_Texture* texture);
  LockedTexture(const LockedTexture&) = delete;
  LockedTexture& operator=(const LockedTexture&) = delete;
  ~LockedTexture();

  PixelView view;

 private:
  SDL_Texture* texture_;
};

}  // namespace Engine
