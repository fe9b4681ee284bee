/*
 * Copies each new picture, with its padding, into a strip of a shared page, or into a texture of
 * its own when it is too large for that. Between frames, BeginFrame drops all pages together once
 * there are too many, and large pictures that the last frame did not use once they exceed their
 * budget. Either raises the count that tells holders of texture pointers to let go.
 */
#include "engine/render/texture_atlas.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMaxSharedHeight = 272;
constexpr int kShelfHeightStep = 8;
constexpr size_t kSparePages = 3;
constexpr int64_t kLargePixelBudget = 4'000'000;

}  // namespace

const AtlasEntry* TextureAtlas::Find(const AtlasKey& key) {
  const auto found = slots_.find(key);
  if (found == slots_.end()) return nullptr;
  found->second.lastUsedFrame = frame_;
  if (largeKeys_ && found->second.ownTexture) largeKeys_->push_back(key);
  return &found->second.entry;
}

AtlasEntry& TextureAtlas::Add(const AtlasKey& key, const Bitmap& picture) {
  Slot& slot = slots_[key] = {.lastUsedFrame = frame_};
  // The slot stays with a null texture, so Find knows the key and the picture is not added again.
  if (picture.IsEmpty()) return slot.entry;
  ++revision_;

  const Bitmap padded = picture.Padded();
  SDL_Rect target{0, 0, padded.width, padded.height};
  if (padded.width > kPageSize || padded.height > kMaxSharedHeight) {
    slot.ownTexture = CreateTexture(renderer_, padded.width, padded.height);
    slot.entry.texture = slot.ownTexture.get();
    largePixels_ += picture.width * picture.height;
    if (largeKeys_) largeKeys_->push_back(key);
  } else {
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    slot.entry.texture = shelf.page;
    target.x = shelf.free.x;
    target.y = shelf.free.y;
    shelf.free.x += padded.width;
    shelf.free.width -= padded.width;
  }
  // Leaves out the padding, one pixel on each side.
  slot.entry.area = {target.x + 1, target.y + 1, picture.width, picture.height};
  slot.entry.isOpaque = picture.IsOpaque();

  std::vector<Uint32> converted(padded.pixels.size());
  const int pitch = padded.width * sizeof(Color32);
  SDL_ConvertPixels(padded.width, padded.height, SDL_PIXELFORMAT_RGBA32, padded.pixels.data(), pitch,
                    SDL_PIXELFORMAT_ARGB8888, converted.data(), pitch);
  SDL_UpdateTexture(slot.entry.texture, &target, converted.data(), pitch);
  return slot.entry;
}

void TextureAtlas::BeginFrame() {
  if (!pagesOfOneFrame_) pagesOfOneFrame_ = pages_.size();
  // Where one frame needed 2 pages, 5 are kept and a sixth drops them all.
  if (pages_.size() > *pagesOfOneFrame_ + kSparePages) DropPages();
  if (largePixels_ > kLargePixelBudget) DropUnusedLargePictures();
  ++frame_;
}

void TextureAtlas::Clear() {
  DropPages();
  slots_.clear();
  largePixels_ = 0;
}

TextureAtlas::Shelf& TextureAtlas::ShelfFor(int width, int height) {
  // Rounds up to a whole step, so near heights share a shelf: 17 to 24 all give 24.
  const int shelfHeight = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.free.height == shelfHeight && shelf.free.width >= width) return shelf;
  }
  // Only the last page can take a new shelf; earlier ones just fill the shelves they have.
  if (pages_.empty() || usedHeightOfLastPage_ + shelfHeight > kPageSize) {
    pages_.push_back(CreateTexture(renderer_, kPageSize, kPageSize));
    usedHeightOfLastPage_ = 0;
  }
  shelves_.push_back({pages_.back().get(), {0, usedHeightOfLastPage_, kPageSize, shelfHeight}});
  usedHeightOfLastPage_ += shelfHeight;
  return shelves_.back();
}

void TextureAtlas::DropPages() {
  // Empty pictures have no texture and stay.
  std::erase_if(slots_, [](const auto& item) { return item.second.entry.texture && !item.second.ownTexture; });
  shelves_.clear();
  pages_.clear();
  pagesOfOneFrame_.reset();
  ++reuses_;
}

void TextureAtlas::DropUnusedLargePictures() {
  if (std::erase_if(slots_, [this](const auto& item) {
        const Slot& slot = item.second;
        // BeginFrame calls this before it advances frame_, which therefore still names the frame
        // just drawn.
        if (!slot.ownTexture || slot.lastUsedFrame == frame_) return false;
        largePixels_ -= slot.entry.area.width * slot.entry.area.height;
        return true;
      }) > 0) {
    ++reuses_;
  }
}

}  // namespace Engine
