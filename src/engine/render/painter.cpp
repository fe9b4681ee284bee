/*
 * Carries each shape through the object's transform, drops what cannot be seen, and appends the
 * rest as quads under the current clip. Begin sets the transform, fade, clip and scales that the
 * other calls read, so it comes before an object's shapes. Pictures, sprites and glyphs fetch
 * their atlas entry and meet rectangles in AddQuad, which fades, snaps and maps them to the atlas;
 * meshes skip it and go to AddPlain.
 */
#include "engine/render/painter.h"

#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/render/atlas_sources.h"

namespace Engine {
namespace {

// A text that is being scaled reuses a few sizes, instead of being rasterised anew in every frame.
constexpr float kZoomStep = 0.25F;
constexpr float kMaxGlyphPixels = 512;
constexpr float kNegligible = 0.01F;
// The software rasteriser overflows beyond this, and no window is that large.
constexpr float kFarthestPixel = 16000;

// Local y grows upwards, so the top left corner takes the largest y.
Painter::Corners CornersOf(const Rect& rect) {
  return {Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}, rect.min};
}

// Halves go up on both sides of zero, so -0.5 gives 0 and 0.5 gives 1. Rounding away from zero
// would make a shape two pixels wide there instead of one.
Vec2 Rounded(Vec2 point) {
  return {std::floor(point.x + 0.5F), std::floor(point.y + 0.5F)};
}

// Also false for a mirrored or flipped rectangle, whose first corner is not the top left one: a
// plain copy could not show it.
bool IsUpright(const Painter::Corners& at) {
  const auto same = [](float a, float b) { return std::abs(a - b) < kNegligible; };
  return same(at[0].y, at[1].y) && same(at[2].y, at[3].y) && same(at[0].x, at[3].x) && same(at[1].x, at[2].x) &&
         at[0].x < at[2].x && at[0].y < at[2].y;
}

// Also false for a corner that is no number.
bool IsDrawable(const Painter::Corners& pixels) {
  return std::ranges::all_of(pixels, [](Vec2 at) { return std::abs(at.x) + std::abs(at.y) < kFarthestPixel; });
}

// Only two opposite corners are rounded and the others are built from them, so the sides stay
// along the axes.
Painter::Corners Snapped(const Painter::Corners& pixels) {
  const Vec2 from = Rounded(pixels[0]);
  const Vec2 to = Rounded(pixels[2]);
  return {from, Vec2{to.x, from.y}, to, Vec2{from.x, to.y}};
}

}  // namespace

Painter::Painter(DrawList& list, TextureAtlas& atlas, const Viewport& viewport)
    : list_(list), atlas_(atlas), viewport_(viewport) {}

void Painter::Begin(const Affine& localToScreen, float alpha, const Rect& clip) {
  const Affine screenToPixels = viewport_.ScreenToPixels();
  toPixels_ = screenToPixels * localToScreen;
  alpha_ = std::min(alpha, 1.0F);
  const Rect bounds = screenToPixels.Bounds(clip);
  // Rounded once here, so that the clip of the batches and the bounds that shapes are cut to
  // agree.
  clipBounds_ = {Rounded(bounds.min), Rounded(bounds.max)};
  clip_ = {static_cast<int>(clipBounds_.min.x), static_cast<int>(clipBounds_.min.y),
           static_cast<int>(clipBounds_.Width()), static_cast<int>(clipBounds_.Height())};
  // The determinant is a scale of areas, so its root is the mean scale of lengths: stretching by 4
  // and 1 gives 2. A mirrored object has a negative one.
  scale_ = std::sqrt(std::abs(toPixels_.Determinant()));
  // The zoom on top of the viewport's scale goes to the nearest quarter, and never below one
  // quarter. With a viewport scale of 2 and a scale_ of 2.6, the zoom of 1.3 becomes 1.25 and the
  // glyph scale 2.5.
  glyphScale_ = viewport_.scale * std::max(1.0F, std::round(scale_ / viewport_.scale / kZoomStep)) * kZoomStep;
}

void Painter::FillRect(const Rect& rect, Color color) {
  if (rect.IsEmpty() || !IsVisible(rect)) return;
  Corners pixels = ToPixels(CornersOf(rect));
  if (IsUpright(pixels)) {
    // A hairline keeps one pixel.
    Rect area{pixels[0], pixels[2]};
    area.max = {std::max(area.max.x, area.min.x + 1), std::max(area.max.y, area.min.y + 1)};
    // Cutting loses nothing that would show, and brings a huge rectangle back within
    // kFarthestPixel, beyond which AddQuad would drop it whole.
    area = area.Intersect(clipBounds_);
    pixels = {area.min, Vec2{area.max.x, area.min.y}, area.max, Vec2{area.min.x, area.max.y}};
  }
  AddQuad(pixels, color.ToBytes(), nullptr, {});
}

void Painter::FillMesh(const Mesh& mesh) {
  for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    DrawQuad quad;
    Corners pixels;
    for (size_t corner = 0; corner < 4; ++corner) {
      // The fourth corner takes the third index again. An index outside the vertices throws.
      const Vertex& vertex = mesh.vertices.at(mesh.indices[first + std::min<size_t>(corner, 2)]);
      pixels[corner] = toPixels_.Point(vertex.position);
      quad.corners[corner] = {pixels[corner].x, pixels[corner].y, Faded(vertex.color)};
    }
    if (IsDrawable(pixels)) AddPlain(quad);
  }
}

void Painter::DrawPicture(const PictureBrush& brush, const Rect& rect, const Rect& part) {
  if (!rect.IsEmpty()) DrawPicture(brush, CornersOf(rect), CornersOf(part));
}

void Painter::DrawPicture(const PictureBrush& brush, const Corners& corners, const Corners& part) {
  AddPicture(brush, corners, part, Snap::ToPixels);
}

void Painter::AddPicture(const PictureBrush& brush, const Corners& corners, const Corners& part, Snap snap) {
  const Rect bounds = Rect{corners[0], corners[0]}.Including(corners[1]).Including(corners[2]).Including(corners[3]);
  // Tested before the atlas is asked, so that an unseen picture is not fetched.
  if (brush.color.a == 0 || !IsVisible(bounds)) return;
  const AtlasEntry& picture = PictureEntry(atlas_, brush.texture, brush.drawnSize * scale_, brush.grey);
  if (picture.texture) AddQuad(ToPixels(corners), brush.color, &picture, part, snap);
}

void Painter::DrawSprite(const SpriteData& sprite, const Rect& rect, const Affine& placement, Color color, bool grey) {
  if (!sprite.texture) return;
  Corners corners = CornersOf(rect);
  for (Vec2& corner : corners) corner = placement.Point(corner);
  // The lengths of the axes give the size whatever the turn: an x axis of (3, 4) makes the sprite
  // 5 times as wide.
  const Vec2 drawnSize = rect.Size() * Vec2{placement.xAxis.Length(), placement.yAxis.Length()};
  AddPicture({*sprite.texture, drawnSize, color.ToBytes(), grey}, corners, CornersOf(kWholePicture), Snap::No);
}

void Painter::DrawGlyph(const GlyphBrush& brush, char32_t character, Vec2 pen) {
  // The glyph's real extent is not known before it is fetched, so a generous box stands for it:
  // size 20 at pen (100, 50) reaches from (80, 30) to (140, 90).
  const Vec2 reach{brush.size, brush.size};
  if (brush.size <= 0 || !IsVisible({pen - reach, pen + reach * 2})) return;
  // At size 100 and a glyph scale of 8, the limit lowers the scale to 5.12. The transform below
  // divides by the same scale, so the glyph is still drawn at its full size.
  const float scale = std::min(glyphScale_, kMaxGlyphPixels / brush.size);
  const AtlasEntry& glyph = GlyphEntry(
      atlas_, {character, brush.size * scale, brush.outline * scale, brush.bold, brush.italic, brush.typeface});
  if (!glyph.texture) return;

  // With the pen on a whole pixel, an unscaled glyph is copied pixel for pixel and stays sharp.
  Affine glyphToPixels{toPixels_.xAxis / scale, toPixels_.yAxis / scale, toPixels_.Point(pen)};
  // Turned text keeps its fractions, as rounding each pen would make its letters jitter along the
  // slanted line.
  if (toPixels_.xAxis.y == 0) glyphToPixels.origin = Rounded(glyphToPixels.origin);
  const auto left = static_cast<float>(glyph.left);
  const auto top = static_cast<float>(glyph.top);
  Corners pixels = CornersOf({{left, top - glyph.area.height}, {left + glyph.area.width, top}});
  for (Vec2& corner : pixels) corner = glyphToPixels.Point(corner);
  AddQuad(pixels, brush.color, &glyph, CornersOf(kWholePicture));
}

Color32 Painter::Faded(Color32 color) const {
  // Begin holds alpha_ to 1 at most, so the product stays within a byte.
  color.a = static_cast<uint8_t>(std::lround(color.a * alpha_));
  return color;
}

Painter::Corners Painter::ToPixels(Corners corners) const {
  for (Vec2& corner : corners) corner = toPixels_.Point(corner);
  return corners;
}

void Painter::AddQuad(const Corners& pixels, Color32 color, const AtlasEntry* picture, const Corners& part, Snap snap) {
  color = Faded(color);
  if (color.a == 0 || !IsDrawable(pixels)) return;
  DrawQuad quad{.isUpright = snap == Snap::ToPixels && IsUpright(pixels), .isOpaque = !picture || picture->isOpaque};
  const Corners at = quad.isUpright ? Snapped(pixels) : pixels;
  // Snapping can leave nothing: sides at 10.1 and 10.4 both land on 10.
  if (quad.isUpright && Rect{at[0], at[2]}.IsEmpty()) return;
  const PixelRect area = picture ? picture->area : PixelRect{};
  for (size_t i = 0; i < at.size(); ++i) {
    // Parts count up from the bottom and texture rows down from the top, hence the flip: in an
    // area at y 64 of height 32, a part y of 0.25 gives 88.
    quad.corners[i] = {at[i].x, at[i].y, color, area.x + part[i].x * area.width,
                       area.y + (1 - part[i].y) * area.height};
  }
  picture ? list_.Add(quad, picture->texture, clip_) : AddPlain(quad);
}

// It samples a white spot of the atlas, so that it joins the batch of the pictures and glyphs around it.
void Painter::AddPlain(DrawQuad quad) {
  const AtlasEntry& white = WhiteEntry(atlas_);
  quad.isPlain = true;
  for (DrawVertex& vertex : quad.corners) {
    // The middle of a pixel, where filtering mixes in no neighbour.
    vertex.u = white.area.x + 0.5F;
    vertex.v = white.area.y + 0.5F;
  }
  list_.Add(quad, white.texture, clip_);
}

}  // namespace Engine
