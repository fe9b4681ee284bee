/*
 * Lays out styled text and turns it into glyphs. The string is parsed into characters, these are
 * laid out at full size or shrunk to fit, and BuildVertices makes a cell of six vertices for each,
 * which modifiers may change before the glyphs are painted from them. Parsing and layout fill
 * cache_ on demand; Invalidate empties it, so a change that affects the layout has to go through
 * there. Characters, placed characters and cells share one index, which painting and CharacterQuad
 * rely on.
 */
#include "engine/widgets/text.h"

#include <limits>

#include "engine/core/utf8.h"
#include "engine/render/painter.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 2;
constexpr float kFitTolerance = 0.5F;
// A line has this much air around its ink, in ems, so a box as tall as the font size holds it.
constexpr float kLineAir = Font::kAscent + Font::kDescent - 1;

// Places in a cell's six vertices. Vertices 3 and 5 repeat 2 and 0, so they have no name.
enum CellVertex { kTopLeft = 0, kTopRight = 1, kBottomRight = 2, kBottomLeft = 4 };

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

std::string Text::PlainText() const {
  return richText_ ? StripTags(text_) : text_;
}

float Text::PreferredWidth() const {
  if (!cache_.preferredWidth) cache_.preferredWidth = LayOut(kUnlimited, 1).layout.width;
  return *cache_.preferredWidth;
}

float Text::PreferredHeight() const {
  return Unshrunk().layout.height;
}

bool Text::Overflows() const {
  return !Fits(Fitted().layout);
}

std::string Text::MissingGlyphs() const {
  std::string missing;
  for (const StyledCharacter& styled : Characters()) {
    if (!IsBlank(styled.character) && !Font::Of(typeface_).Has(styled.character))
      Utf8::Append(missing, styled.character);
  }
  return missing;
}

std::optional<std::array<Vec2, 4>> Text::CharacterQuad(size_t index) {
  const auto& characters = Characters();
  // Tags take up places in the string but make no characters, so the index has to be searched for
  // by its place in the source.
  const auto found = std::ranges::find_if(
      characters, [index](const StyledCharacter& styled) { return std::cmp_equal(styled.sourceIndex, index); });
  if (found == characters.end()) return std::nullopt;
  const auto cell = Vertices().subspan((found - characters.begin()) * kVerticesPerCharacter);
  return std::array{cell[kTopLeft].position, cell[kTopRight].position, cell[kBottomRight].position,
                    cell[kBottomLeft].position};
}

std::span<const Vertex> Text::Vertices() {
  if (TakeVerticesDirty()) {
    BuildVertices();
    // Modifiers run only on vertices that were just rebuilt, so their changes do not pile up from
    // frame to frame.
    GetObject().ForEachComponent<TextMeshModifier>([this](TextMeshModifier& each) { each.ModifyMesh(vertices_); });
  }
  return vertices_;
}

void Text::Paint(Painter& painter) {
  // All outlines are painted before any fill, so that one character's outline cannot cover its
  // neighbour.
  if (outlineColor_.a > 0 && outlineWidth_ > 0) PaintGlyphs(painter, outlineWidth_);
  PaintGlyphs(painter, 0);
}

LayoutSizes Text::Measure(Axis axis) {
  return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::Invalidate() {
  cache_ = {};
  SetVerticesDirty();
  MarkLayoutDirty(GetObject());
}

const std::vector<StyledCharacter>& Text::Characters() const {
  if (!cache_.characters) cache_.characters = richText_ ? ParseRichText(text_) : ParsePlainText(text_);
  return *cache_.characters;
}

Text::CachedLayout Text::LayOut(float maxWidth, float scale) const {
  const TextLayoutOptions options{fontSize_, maxWidth, lineSpacing_, scale, avoidsLoneLastCharacter_};
  return {options, LayOutText(Characters(), options, Font::Of(typeface_))};
}

// A rectangle with no width is only a place to put a line at.
float Text::WrapWidth() const {
  return wrap_ && Transform().Size().x > 0 ? Transform().Size().x : kUnlimited;
}

const Text::CachedLayout& Text::Unshrunk() const {
  // Only the width can make this layout stale without Invalidate, since a resized rectangle does
  // not empty the cache.
  if (!cache_.unshrunk || cache_.unshrunk->options.maxWidth != WrapWidth()) cache_.unshrunk = LayOut(WrapWidth(), 1);
  return *cache_.unshrunk;
}

const Text::CachedLayout& Text::Fitted() const {
  // A smallest size of 0, or one not below the font size, turns shrinking off.
  if (minFontSize_ <= 0 || minFontSize_ >= fontSize_ || Fits(Unshrunk().layout)) return Unshrunk();
  // Height matters here as well as width, so the whole size is compared.
  if (cache_.shrunk && cache_.shrunkFor == Transform().Size()) return *cache_.shrunk;
  cache_.shrunkFor = Transform().Size();
  float size = fontSize_;
  // From 36 with a smallest size of 33 this tries 34 and then 33. The last try is kept even if it
  // does not fit, and Overflows then answers true.
  do {
    size = std::max(minFontSize_, size - kShrinkStep);
    cache_.shrunk = LayOut(WrapWidth(), size / fontSize_);
  } while (size > minFontSize_ && !Fits(cache_.shrunk->layout));
  return *cache_.shrunk;
}

bool Text::Fits(const TextLayout& layout) const {
  if (layout.characters.empty()) return true;
  const Vec2 room = Transform().Size() + Vec2{kFitTolerance, kFitTolerance};
  // The air is taken off once, by the size of the first character, so a single line is judged by
  // its ink.
  return layout.width <= room.x && layout.height - kLineAir * layout.characters.front().size <= room.y;
}

void Text::BuildVertices() {
  const TextLayout& layout = Fitted().layout;
  const Rect rect = Transform().LocalRect();
  const Vec2 share = LeadingShare(alignment_);
  // In a rectangle 100 high, text 60 high with a share of 0.5 starts 20 below the top edge. Text
  // that is too tall makes the difference negative and sticks out beyond the edges.
  const float top = rect.max.y - (rect.Height() - layout.height) * share.y;
  vertices_.clear();
  for (const TextLine& line : layout.lines) {
    const Vec2 start{rect.min.x + (rect.Width() - line.width) * share.x, top - line.baseline};
    for (int i = line.begin; i < line.end; ++i) {
      const PlacedCharacter& placed = layout.characters[i];
      const Vec2 min = start + Vec2{placed.x, -Font::kDescent * placed.size};
      const Vec2 max = start + Vec2{placed.x + placed.advance, Font::kAscent * placed.size};
      // A tag gives the hue, and the text can still be faded as a whole.
      const std::optional<Color>& tagged = Characters()[i].color;
      const Color32 color = (tagged ? tagged->WithAlpha(tagged->a * Alpha()) : GetColor()).ToBytes();
      // Blanks get a cell too, because cells are found at the character's index times
      // kVerticesPerCharacter. The order of the corners has to match CellVertex.
      for (const Vec2 corner : {Vec2{min.x, max.y}, max, {max.x, min.y}, {max.x, min.y}, min, {min.x, max.y}}) {
        vertices_.push_back({corner, color});
      }
    }
  }
}

void Text::SetFont(const std::string& family) {
  Restyle(typeface_, Font::TypefaceOf(family));
}

void Text::PaintGlyphs(Painter& painter, float outline) {
  const std::span<const Vertex> vertices = Vertices();
  const auto& characters = Characters();
  const TextLayout& layout = Fitted().layout;
  // The outline fades together with the text.
  const Color32 outlineColor = outlineColor_.WithAlpha(outlineColor_.a * Alpha()).ToBytes();
  for (size_t i = 0; i < characters.size(); ++i) {
    const StyledCharacter& styled = characters[i];
    if (IsBlank(styled.character)) continue;
    // The glyph follows this one corner, in place and in fill colour. A modifier that moves only
    // the other corners does not change what is drawn here.
    const Vertex& corner = vertices[i * kVerticesPerCharacter + kBottomLeft];
    const float size = layout.characters[i].size;
    // Adding the descent undoes what BuildVertices took off, which leads from the cell's bottom
    // back to the baseline.
    painter.DrawGlyph(
        {size, outline > 0 ? outlineColor : corner.color, bold_ || styled.bold, styled.italic, outline, typeface_},
        styled.character, corner.position + Vec2{0, Font::kDescent * size});
  }
}

}  // namespace Engine
