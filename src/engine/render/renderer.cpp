#include "engine/render/renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <stdexcept>

#include "engine/render/damage.h"
#include "engine/render/tinted_blend.h"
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
SDL_Rect ToSdl(const PixelRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

SDL_Rect Between(float x0, float y0, float x1, float y1) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int left = round(std::min(x0, x1));
  const int top = round(std::min(y0, y1));
  return {left, top, std::max(1, round(std::max(x0, x1)) - left), std::max(1, round(std::max(y0, y1)) - top)};
}

// Copying it scales the picture.
bool IsStretched(const DrawQuad& quad) {
  const DrawVertex& from = quad.corners[0];
  const DrawVertex& to = quad.corners[2];
  const SDL_Rect target = Between(from.x, from.y, to.x, to.y);
  const SDL_Rect source = Between(from.u, from.v, to.u, to.v);
  return target.w != source.w || target.h != source.h;
}

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Rect source, SDL_Rect target, Color32 tint,
          SDL_BlendMode blend) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderCopy(renderer, texture, &source, &target);
}

// Warped rows blended together: a clear pixel between them leaves the display as it was.
constexpr int kWarpedBand = 16;

bool IsTintedOrFaded(Color32 tint) {
  return tint != Color32{255, 255, 255, 255};
}

// What BlendOnto does as SDL would: every blended copy, and a copy without blending that is neither tinted nor faded.
bool IsBlendedHere(SDL_BlendMode blend, Color32 tint) {
  return blend == SDL_BLENDMODE_BLEND || !IsTintedOrFaded(tint);
}

// Whether `quad` leaves nothing of what lay under it within `area`: an upright picture on whole pixels, with no
// see-through texel, neither tinted nor faded, which its clip and corners let cover all of the area. It is copied
// there, not blended, so that what it hides need not be drawn.
bool Hides(const DrawBatch& batch, const DrawQuad& quad, const PixelRect& area) {
  if (!quad.isUpright || quad.isPlain || !quad.isOpaque || !batch.texture) return false;
  const auto isWhole = [](float value) { return value == std::floor(value); };
  for (const DrawVertex& corner : quad.corners) {
    if (IsTintedOrFaded(corner.color) || !isWhole(corner.x) || !isWhole(corner.y)) return false;
  }
  const SDL_Rect covered = Between(quad.corners[0].x, quad.corners[0].y, quad.corners[2].x, quad.corners[2].y);
  return !IsEmpty(area) && Contains(batch.clip, area) && Contains({covered.x, covered.y, covered.w, covered.h}, area);
}

bool IsHidden(const DrawList& list, const PixelRect& area) {
  std::span<const DrawQuad> remaining = list.quads;
  for (const DrawBatch& batch : list.batches) {
    const auto quads = remaining.first(batch.quadCount);
    remaining = remaining.subspan(batch.quadCount);
    if (std::ranges::any_of(quads, [&](const DrawQuad& quad) { return Hides(batch, quad, area); })) return true;
  }
  return false;
}

// Lets go of the entries that the frame has not used, those used longest ago first, until `needed` more fits within
// `budget` beside the rest.
template <class Entry, class SizeOf>
void MakeRoom(std::vector<Entry>& kept, int64_t needed, int64_t budget, uint64_t frame, SizeOf sizeOf) {
  int64_t used = needed;
  for (const Entry& entry : kept) used += sizeOf(entry);
  std::ranges::sort(kept, std::ranges::greater{}, &Entry::lastUsedFrame);
  while (used > budget && !kept.empty() && kept.back().lastUsedFrame != frame) {
    used -= sizeOf(kept.back());
    kept.pop_back();
  }
}

}  // namespace

void Renderer::Deleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}
void Renderer::Deleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}

Renderer::Renderer(SDL_Window& window)
    : window_(&window), renderer_(Checked(CreateForWindow(window))), atlas_(renderer_.get()) {}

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
  stretched_.BeginFrame(atlas_.Reuses());
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer);
  ++frame_;
  DrawBatches(list, nullptr);
  SDL_RenderFlush(renderer);
  isAllUnshown_ = true;
  unshown_.clear();
}

void Renderer::Redraw(const DrawList& list, std::span<const PixelRect> areas) {
  // The software renderer draws into memory of its own, which keeps the last picture.
  if (!isSoftware_ || (areas.size() == 1 && areas.front() == Bounds())) return Draw(list);
  SDL_Renderer* renderer = renderer_.get();
  ++frame_;
  for (const PixelRect& area : areas) {
    const SDL_Rect rect = ToSdl(area);
    SDL_RenderSetClipRect(renderer, &rect);
    // Under a picture that hides all of the area, as a screen's ground does, the fill would never be seen.
    if (!IsHidden(list, area)) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
      SDL_RenderFillRect(renderer, &rect);
    }
    DrawBatches(list, &area);
    if (!isAllUnshown_) unshown_.push_back(area);
  }
  SDL_RenderFlush(renderer);
}

// Within `area` only, when there is one; a quad that lies wholly outside it is passed over.
void Renderer::DrawBatches(const DrawList& list, const PixelRect* area) {
  SDL_Renderer* renderer = renderer_.get();
  std::span<const DrawQuad> remaining = list.quads;
  for (const DrawBatch& batch : list.batches) {
    const auto quads = remaining.first(batch.quadCount);
    remaining = remaining.subspan(batch.quadCount);
    DrawBatch within = batch;
    if (area) within.clip = Intersect(batch.clip, *area);
    // An empty clip lets nothing through.
    if (IsEmpty(within.clip)) continue;
    const SDL_Rect clip = ToSdl(within.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    if (!isSoftware_) {
      DrawTriangles(batch.texture, quads);
      continue;
    }
    for (const DrawQuad& quad : quads) {
      if (!area) {
        DrawInSoftware(batch, quad);
        continue;
      }
      const PixelRect reach = Reach(quad, batch.clip);
      if (IsEmpty(Intersect(reach, *area))) continue;
      // A quad that the area cuts is sampled as it is when drawn whole, and only then cut.
      if (Contains(*area, reach) || quad.isPlain) {
        DrawInSoftware(within, quad);
      } else if (!quad.isUpright) {
        // A warped picture's rows are each sampled afresh, but along a row from where it begins.
        DrawBatch rows = batch;
        rows.clip.y = std::max(batch.clip.y, area->y);
        rows.clip.height = std::min(batch.clip.y + batch.clip.height, area->y + area->height) - rows.clip.y;
        DrawInSoftware(rows, quad);
      } else if (IsStretched(quad)) {
        DrawStretched(batch, quad);
        SDL_RenderSetClipRect(renderer, &clip);
      } else {
        DrawInSoftware(within, quad);
      }
    }
  }
}

// Stretches the picture apart, cut as its clip cuts it on the target, and copies that pixel for pixel. SDL stretches a
// picture that reaches beyond the target whole, and one within it only as far as its clip lets it, and samples the two
// differently. Stretched pictures are kept from frame to frame while they are drawn, since the largest, such as a
// screen's ground, seldom change.
void Renderer::DrawStretched(const DrawBatch& batch, const DrawQuad& quad) {
  const DrawVertex& from = quad.corners[0];
  const DrawVertex& to = quad.corners[2];
  const SDL_Rect target = Between(from.x, from.y, to.x, to.y);
  const SDL_Rect source = Between(from.u, from.v, to.u, to.v);
  const PixelRect placed{target.x, target.y, target.w, target.h};
  PixelRect cut{0, 0, target.w, target.h};
  if (Contains(Bounds(), placed)) {
    cut = Intersect(batch.clip, placed);
    cut.x -= target.x;
    cut.y -= target.y;
  }
  const StretchKey key{batch.texture,  {source.x, source.y, source.w, source.h}, cut, target.w, target.h,
                       atlas_.Reuses()};
  // Stretching a picture anew sets a clip of its own.
  const PixelRect visible = Visible();
  SDL_Texture* stretched = nullptr;
  if (key.cut == PixelRect{0, 0, target.w, target.h}) {
    // Uncut, it is the picture that the whole frame's draw stretches.
    stretched = stretched_.Stretched(batch.texture, key.source, target.w, target.h);
  } else {
    std::erase_if(cutStretches_, [&](const CutStretch& kept) { return kept.key.generation != key.generation; });
    auto found = std::ranges::find(cutStretches_, key, &CutStretch::key);
    if (found == cutStretches_.end()) found = Stretch(batch, quad, key, placed);
    found->lastUsedFrame = frame_;
    stretched = found->texture.get();
  }
  const SDL_BlendMode blend = quad.isOpaque && from.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (IsBlendedHere(blend, from.color)) {
    if (const std::optional<PixelView> display = WritableDisplay()) {
      return BlendOnto(*display, LockedTexture(stretched).view, {0, 0, target.w, target.h}, placed, from.color,
                       blend == SDL_BLENDMODE_BLEND, visible);
    }
  }
  Copy(renderer_.get(), stretched, {0, 0, target.w, target.h}, target, from.color, blend);
}

std::vector<Renderer::CutStretch>::iterator Renderer::Stretch(const DrawBatch& batch, const DrawQuad& quad,
                                                              const StretchKey& key, const PixelRect& target) {
  // What the rest of the frame does not use makes room.
  MakeRoom(cutStretches_, Area(target), 2 * Area(Bounds()), frame_,
           [](const CutStretch& kept) { return int64_t{kept.key.width} * kept.key.height; });

  SDL_Renderer* renderer = renderer_.get();
  const OwnedTexture drawn(Checked(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, target.width, target.height)));
  SDL_SetRenderTarget(renderer, drawn.get());
  const SDL_Rect cut = ToSdl(key.cut);
  SDL_RenderSetClipRect(renderer, &cut);
  DrawQuad alone = quad;
  for (DrawVertex& corner : alone.corners) {
    corner.x -= static_cast<float>(target.x);
    corner.y -= static_cast<float>(target.y);
    corner.color = {255, 255, 255, 255};
  }
  // So that it is copied as it is, with no blending.
  alone.isOpaque = true;
  DrawInSoftware({batch.texture, key.cut, 1}, alone);
  // Kept where its pixels can be read, so that a tinted copy of it blends as the whole frame's draw blends it.
  OwnedTexture texture = CreateTexture(renderer, target.width, target.height);
  {
    const LockedTexture pixels(texture.get());
    const int pitch = pixels.view.stride * static_cast<int>(sizeof(uint32_t));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.view.pixels, pitch) != 0) {
      SDL_SetRenderTarget(renderer, nullptr);
      throw std::runtime_error(fmt::format("Cannot keep a stretched picture: {}", SDL_GetError()));
    }
  }
  SDL_SetRenderTarget(renderer, nullptr);
  cutStretches_.push_back({key, std::move(texture), frame_});
  return cutStretches_.end() - 1;
}

void Renderer::Present() {
  if (window_ && isSoftware_ && !isAllUnshown_) {
    std::vector<SDL_Rect> rects(unshown_.size());
    std::ranges::transform(unshown_, rects.begin(), ToSdl);
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  } else {
    SDL_RenderPresent(renderer_.get());
  }
  isAllUnshown_ = false;
  unshown_.clear();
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
  if (!quad.isPlain) {
    // A scaled copy is stretched whole into a fresh buffer, which is then blended, when the clip leaves all of it or
    // when it reaches past the display; that stretch is kept from frame to frame. Only one that the clip cuts on the
    // display is stretched in part.
    SDL_Rect source = Between(from.u, from.v, to.u, to.v);
    SDL_Texture* texture = batch.texture;
    const PixelRect placed{target.x, target.y, target.w, target.h};
    const bool isWhole = Contains(Clip(), placed) || !Contains(Bounds(), placed);
    if ((source.w != target.w || source.h != target.h) && isWhole) {
      texture = stretched_.Stretched(texture, {source.x, source.y, source.w, source.h}, target.w, target.h);
      source = {0, 0, target.w, target.h};
    }
    if (IsBlendedHere(blend, color) && source.w == target.w && source.h == target.h) {
      if (const std::optional<PixelView> display = WritableDisplay()) {
        return BlendOnto(*display, LockedTexture(texture).view, {source.x, source.y, source.w, source.h}, placed, color,
                         blend == SDL_BLENDMODE_BLEND, Visible());
      }
    }
    return Copy(renderer, texture, source, target, color, blend);
  }
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer, &target);
}

void Renderer::DrawWarped(const DrawBatch& batch, const DrawQuad& quad) {
  const PixelRect area = CoveredArea(quad, batch.clip);
  if (IsEmpty(area)) return;
  if (area.width > warpedBounds_.width || area.height > warpedBounds_.height) {
    warpedBounds_ = {0, 0, std::max(area.width, warpedBounds_.width), std::max(area.height, warpedBounds_.height)};
    warped_ = CreateTexture(renderer_.get(), warpedBounds_.width, warpedBounds_.height);
  }
  const LockedTexture warped(warped_.get());
  const LockedTexture page(batch.texture);
  // A redraw cuts the rows that it warps as its clip cuts them.
  const PixelRect visible = Visible();
  Warp(quad, Sampled(batch.texture, page.view, quad), area, warped.view, warpedRows_,
       {visible.x - area.x, visible.x + visible.width - area.x});
  const Color32 tint = quad.corners[0].color;
  if (const std::optional<PixelView> display = WritableDisplay()) {
    for (int y = 0; y < area.height; ++y) {
      const DrawnSpan row = warpedRows_[y];
      const int width = row.end - row.first;
      if (width > 0)
        BlendOnto(*display, warped.view, {row.first, y, width, 1}, {area.x + row.first, area.y + y, width, 1}, tint,
                  true, visible);
    }
    return;
  }
  // Only the part of each band that the quad covers is blended.
  for (int top = 0; top < area.height; top += kWarpedBand) {
    const int height = std::min(kWarpedBand, area.height - top);
    const auto band = std::span(warpedRows_).subspan(top, height);
    const auto covered = [](const DrawnSpan& row) { return row.end > row.first; };
    int first = area.width;
    int end = 0;
    for (const DrawnSpan& row : band | std::views::filter(covered)) {
      first = std::min(first, row.first);
      end = std::max(end, row.end);
    }
    if (end <= first) continue;
    Copy(renderer_.get(), warped_.get(), {first, top, end - first, height},
         {area.x + first, area.y + top, end - first, height}, tint, SDL_BLENDMODE_BLEND);
  }
}

// A texture's rows lie a whole page apart, so reading down a turned picture in it keeps reloading the same few lines
// of the processor's cache. Its part is read from a copy of its own instead, kept while it is drawn.
TexelWindow Renderer::Sampled(SDL_Texture* texture, PixelView page, const DrawQuad& quad) {
  PixelRect whole;
  SDL_QueryTexture(texture, nullptr, nullptr, &whole.width, &whole.height);
  // A quad at an edge of its page reads nothing beyond it: its part loses only the pixel to spare there. One that
  // would read past the edge is read where it is.
  const PixelRect spared = SampledArea(quad);
  if (!Contains(whole, {spared.x + 1, spared.y + 1, spared.width - 2, spared.height - 2})) return {page};
  const PixelRect part = Intersect(spared, whole);
  const uint64_t generation = atlas_.Reuses();
  std::erase_if(samples_, [&](const SampledPart& kept) { return kept.generation != generation; });
  auto found = std::ranges::find_if(
      samples_, [&](const SampledPart& kept) { return kept.texture == texture && Contains(kept.part, part); });
  if (found == samples_.end()) {
    MakeRoom(samples_, Area(part), Area(Bounds()), frame_, [](const SampledPart& kept) { return Area(kept.part); });
    SampledPart& copy = samples_.emplace_back(SampledPart{texture, part, generation});
    copy.pixels.resize(static_cast<size_t>(Area(part)));
    for (int y = 0; y < part.height; ++y) {
      const uint32_t* from = page.pixels + static_cast<ptrdiff_t>(part.y + y) * page.stride + part.x;
      std::copy_n(from, part.width, copy.pixels.begin() + static_cast<ptrdiff_t>(y) * part.width);
    }
    copy.lit = LitTexels({copy.pixels.data(), part.width}, part.width, part.height);
    found = samples_.end() - 1;
  }
  found->lastUsedFrame = frame_;
  return {{found->pixels.data(), found->part.width}, found->part.x, found->part.y, &found->lit};
}

PixelRect Renderer::Visible() const {
  return Intersect(Clip(), Bounds());
}

PixelRect Renderer::Clip() const {
  if (!SDL_RenderIsClipEnabled(renderer_.get())) return Bounds();
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_.get(), &clip);
  return {clip.x, clip.y, clip.w, clip.h};
}

std::optional<PixelView> Renderer::WritableDisplay() {
  // The renderer draws nothing into a hidden window.
  if (window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) return std::nullopt;
  SDL_Surface* surface = surface_ ? surface_.get() : SDL_GetWindowSurface(window_);
  if (!surface || surface->format->format != SDL_PIXELFORMAT_XRGB8888 || SDL_MUSTLOCK(surface)) return std::nullopt;
  // What the renderer still holds must land first.
  SDL_RenderFlush(renderer_.get());
  return PixelView{static_cast<uint32_t*>(surface->pixels), surface->pitch / static_cast<int>(sizeof(uint32_t))};
}

void Renderer::BlendOnto(PixelView display, PixelView pixels, const PixelRect& source, const PixelRect& target,
                         Color32 tint, bool isBlended, const PixelRect& visible) {
  const PixelRect shown = Intersect(target, visible);
  if (IsEmpty(shown)) return;
  const int left = source.x + shown.x - target.x;
  const int top = source.y + shown.y - target.y;
  for (int y = 0; y < shown.height; ++y) {
    const uint32_t* from = pixels.pixels + static_cast<ptrdiff_t>(top + y) * pixels.stride + left;
    uint32_t* to = display.pixels + static_cast<ptrdiff_t>(shown.y + y) * display.stride + shown.x;
    if (!isBlended) {
      CopyColours(from, to, shown.width);
    } else if (IsTintedOrFaded(tint)) {
      BlendTinted(from, to, shown.width, tint);
    } else {
      BlendUntinted(from, to, shown.width);
    }
  }
}

}  // namespace Engine
