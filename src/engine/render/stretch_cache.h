// Pictures that the software renderer shows larger or smaller than their copy in the atlas, kept at the size shown.
// Stretching them anew took a fresh buffer, cleared and filled, for every such picture in every frame.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/owned_texture.h"

namespace Engine {

class StretchCache {
 public:
  explicit StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // `part` of `texture` stretched smoothly to `width` by `height`, pixel for pixel as a scaled copy stretches it
  // before it blends. Throws when it cannot.
  SDL_Texture* Stretched(SDL_Texture* texture, const PixelRect& part, int width, int height);

  // Forgets what the last frame did not show, and everything once `texturesReused` has moved: a texture may then
  // hold other pictures.
  void BeginFrame(uint64_t texturesReused);

  size_t Size() const { return entries_.size(); }

 private:
  struct Key {
    SDL_Texture* texture = nullptr;
    PixelRect part;
    int width = 0;
    int height = 0;

    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  struct Entry {
    OwnedTexture texture;
    bool isUsed = true;
  };

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  uint64_t texturesReused_ = 0;
};

}  // namespace Engine
