// A texture of the renderer that is destroyed with its owner, which must not outlive the renderer.
#pragma once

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

}  // namespace Engine
