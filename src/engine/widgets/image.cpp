/*
 * Setting a sprite copies its data into sprite_, and painting works from that copy alone. Paint
 * first settles the rectangle, then picks one of three ways: a plain fill without a texture, a fan
 * of triangles for a partial clockwise fill, or a grid of nine slices for the rest. Slices
 * computes each axis of that grid on its own, and the fill amount cuts the finished slices.
 */
#include "engine/widgets/image.h"

#include <array>

#include "engine/render/painter.h"

namespace Engine {
namespace {

// The three slices along one axis: where they end on the canvas and in the picture.
struct Slices {
  Slices(float from, float to, float nativeSize, float lowBorder, float highBorder) {
    const float borders = lowBorder + highBorder;
    // Borders that do not fit shrink together. With borders of 20 and 20 on a span of 30, the
    // squeeze is 0.75, each border takes 15 and the middle slice is left empty.
    const float squeeze = borders > to - from ? (to - from) / borders : 1;
    at = {from, from + lowBorder * squeeze, to - highBorder * squeeze, to};
    part = {0, lowBorder / nativeSize, 1 - highBorder / nativeSize, 1};
    // With borders this is the whole picture's size at the scale of its borders, not the span: a
    // native 100 squeezed by 0.75 gives 75.
    drawnSize = borders > 0 ? nativeSize * squeeze : to - from;
  }

  // Divides by the slice's length, so it must not be asked about an empty slice.
  float PartAt(int slice, float position) const {
    return Lerp(part[slice], part[slice + 1], (position - at[slice]) / (at[slice + 1] - at[slice]));
  }

  std::array<float, 4> at;
  std::array<float, 4> part;
  float drawnSize;
};

// Where a ray from the middle of the unit square leaves it, `turn` of the way round from the top.
Vec2 RimPoint(float turn) {
  const float angle = turn * 360 * kRadiansPerDegree;
  const Vec2 direction{std::sin(angle), std::cos(angle)};
  // Dividing by twice the larger component puts that one exactly half a unit from the middle. A
  // turn of 0 gives (0.5, 1), and 0.125 gives the corner (1, 1).
  return Vec2{0.5F, 0.5F} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

ShownSprite Shown(Handle<Sprite> sprite) {
  return sprite ? ShownSprite{sprite, sprite->Data()} : ShownSprite{};
}

}  // namespace

void ReadValue(const DataNode& node, ShownSprite& sprite) {
  Handle<Sprite> handle;
  ReadValue(node, handle);
  sprite = Shown(handle);
}

void Image::SetSprite(Handle<Sprite> sprite) {
  // Null never returns early, so setting it again also clears an isMissing left by SetSpriteAt.
  if (sprite && sprite == sprite_.handle) return;
  sprite_ = Shown(sprite);
  Repaint();
  MarkLayoutDirty(GetObject());
}

bool Image::SetSpriteAt(std::string_view address) {
  SetSprite(Sprite::FromAddress(address));
  // Comes after SetSprite, which replaces the whole ShownSprite and the flag with it. The flag
  // tells a failed address, which paints nothing, from no sprite, which paints the plain colour.
  sprite_.isMissing = !sprite_.handle;
  return !sprite_.isMissing;
}

void Image::SetNativeSize() {
  if (sprite_.data.texture) Transform().SetSize(sprite_.data.size);
}

void Image::Paint(Painter& painter) {
  const Rect rect = DrawnRect();
  if (sprite_.isMissing || rect.IsEmpty() || !painter.IsVisible(rect)) return;
  if (!sprite_.data.texture) return painter.FillRect(FilledPart(rect), GetColor());
  fillMethod_ == FillMethod::Clockwise&& fillAmount_ < 1 ? PaintSector(painter, rect) : PaintSliced(painter, rect);
}

LayoutSizes Image::Measure(Axis axis) {
  // A sliced picture is a frame for other things, and is content with any size.
  if (!sprite_.data.texture || sprite_.data.border != Edges{}) return {};
  return {.preferred = sprite_.data.size[static_cast<int>(axis)]};
}

Rect Image::DrawnRect() const {
  const Rect rect = Transform().LocalRect();
  if (!preserveAspect_ || !sprite_.data.texture) return rect;
  const Vec2 native = sprite_.data.size;
  // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 100 by 100 rectangle is drawn
  // 100 by 50. The pivot then shares out the 50 left over, half on each side for a pivot of 0.5.
  const Vec2 size = native * std::min(rect.Width() / native.x, rect.Height() / native.y);
  const Vec2 min = rect.min + (rect.Size() - size) * Transform().Pivot();
  return {min, min + size};
}

Rect Image::FilledPart(Rect rect) const {
  // The hidden part is cut from the end that the fill has yet to reach. A width of 80 at 0.25
  // hides 60, so LeftToRight keeps the left 20.
  const Vec2 hidden = rect.Size() * (1 - fillAmount_);
  if (fillMethod_ == FillMethod::LeftToRight) rect.max.x -= hidden.x;
  if (fillMethod_ == FillMethod::RightToLeft) rect.min.x += hidden.x;
  if (fillMethod_ == FillMethod::BottomToTop) rect.max.y -= hidden.y;
  if (fillMethod_ == FillMethod::TopToBottom) rect.min.y += hidden.y;
  return rect;
}

// With no borders, only the middle slice has any size.
void Image::PaintSliced(Painter& painter, const Rect& rect) const {
  const auto& [name, texture, size, border] = sprite_.data;
  const Slices columns(rect.min.x, rect.max.x, size.x, border.left, border.right);
  const Slices rows(rect.min.y, rect.max.y, size.y, border.bottom, border.top);
  const PictureBrush brush{*texture, {columns.drawnSize, rows.drawnSize}, GetColor().ToBytes(), grey_};
  // The slices are laid out on the full rectangle and cut afterwards, so a partial fill uncovers
  // the picture without squeezing it.
  const Rect filled = FilledPart(rect);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice = filled.Intersect({{columns.at[x], rows.at[y]}, {columns.at[x + 1], rows.at[y + 1]}});
      if (slice.IsEmpty()) continue;
      painter.DrawPicture(brush, slice,
                          {{columns.PartAt(x, slice.min.x), rows.PartAt(y, slice.min.y)},
                           {columns.PartAt(x, slice.max.x), rows.PartAt(y, slice.max.y)}});
    }
  }
}

void Image::PaintSector(Painter& painter, const Rect& rect) const {
  // Eighths of a turn end at the corners and the middles of the sides, so the outer edge of each
  // piece is straight. A fill of 0.3 is drawn in three pieces, ending at 0.125, 0.25 and 0.3.
  constexpr float kEighth = 0.125F;
  const PictureBrush brush{*sprite_.data.texture, rect.Size(), GetColor().ToBytes(), grey_};
  for (float turn = 0; turn < fillAmount_; turn += kEighth) {
    const Vec2 end = RimPoint(std::min(turn + kEighth, fillAmount_));
    // The last two corners coincide, which folds the quad into a triangle around the middle.
    const Painter::Corners part{Vec2{0.5F, 0.5F}, RimPoint(turn), end, end};
    Painter::Corners corners;
    std::ranges::transform(part, corners.begin(), [&](Vec2 fraction) { return rect.min + rect.Size() * fraction; });
    painter.DrawPicture(brush, corners, part);
  }
}

}  // namespace Engine
