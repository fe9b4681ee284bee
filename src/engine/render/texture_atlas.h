// The renderer's copies of glyphs and pictures, packed into shared pages so that a screen takes few draw calls.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/owned_texture.h"

namespace Engine {

// Names one rendition of one glyph or picture.
struct AtlasKey {
  enum class Kind : uint8_t { White, Glyph, Picture };

  Kind kind = Kind::White;
  uint64_t id = 0;
  uint64_t variant = 0;

  bool operator==(const AtlasKey&) const = default;
};

struct AtlasEntry {
  // Null when there is nothing to draw, as for a space.
  SDL_Texture* texture = nullptr;
  PixelRect area;
  bool isOpaque = false;
  // A glyph's offset from the pen.
  int left = 0;
  int top = 0;
};

class TextureAtlas {
 public:
  explicit TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Entries stay valid until the next `BeginFrame`.
  const AtlasEntry* Find(const AtlasKey& key);
  AtlasEntry& Add(const AtlasKey& key, const Bitmap& picture);

  // Notes in `keys` each large picture that is found or added until it is called with null. Such a picture is let go
  // of after a frame that did not find it, so one whose quads are drawn again without asking for it must be found.
  void NoteLargePictures(std::vector<AtlasKey>* keys) { largeKeys_ = keys; }

  // Frees memory when over budget. What is still needed is added again as it is drawn.
  void BeginFrame();
  void Clear();

  // Grows with every addition. While it stands still, an area of a texture keeps its content.
  uint64_t Revision() const { return revision_; }
  // Grows whenever a texture is freed or its areas are handed out again. While it stands still, a texture once drawn
  // from still holds the same pictures.
  uint64_t Reuses() const { return reuses_; }

 private:
  struct KeyHash {
    size_t operator()(const AtlasKey& key) const { return key.id * 0x9E3779B97F4A7C15ULL + key.variant; }
  };

  struct Slot {
    AtlasEntry entry;
    // Only a picture too large for a page has one.
    OwnedTexture ownTexture;
    uint64_t lastUsedFrame = 0;
  };

  // A strip of a page that is filled from left to right with pictures of about one height.
  struct Shelf {
    SDL_Texture* page = nullptr;
    PixelRect free;
  };

  Shelf& ShelfFor(int width, int height);
  void DropPages();
  void DropUnusedLargePictures();

  SDL_Renderer* renderer_;
  std::unordered_map<AtlasKey, Slot, KeyHash> slots_;
  std::vector<OwnedTexture> pages_;
  std::vector<Shelf> shelves_;
  int usedHeightOfLastPage_ = 0;
  // How many pages the first frame after they were last dropped needed.
  std::optional<size_t> pagesOfOneFrame_ = 0;
  int64_t largePixels_ = 0;
  std::vector<AtlasKey>* largeKeys_ = nullptr;
  uint64_t frame_ = 0;
  uint64_t revision_ = 0;
  uint64_t reuses_ = 0;
};

}  // namespace Engine
