/*
 * Turns textures and glyph requests into atlas entries. Each lookup packs what shapes the pixels
 * into a key, returns the entry if the atlas has it, and otherwise makes the bitmap and adds it
 * under that key. Pictures are decoded, halved, greyed and bled at the edges, while glyphs are
 * white with their coverage as alpha.
 */
#include "engine/render/atlas_sources.h"

#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace Engine {
namespace {

// Stretching a picture by this little is not seen.
constexpr float kAllowedStretch = 1.1F;
constexpr int kMaxHalvings = 4;
constexpr float kGlyphStepsPerPixel = 8;

// The axis with the smaller ratio decides, so that neither loses too much detail. A 400 pixel
// square drawn at 100 gives 4.4, then 2.2, then 1.1: two halvings.
int HalvingsFor(const Texture& texture, Vec2 pixelSize) {
  float excess = kAllowedStretch * std::min(texture.Width() / pixelSize.x, texture.Height() / pixelSize.y);
  int halvings = 0;
  for (; excess >= 2 && halvings < kMaxHalvings; excess /= 2) ++halvings;
  return halvings;
}

Bitmap Prepare(const Texture& texture, int halvings, bool grey) {
  const Pixels decoded = texture.Decode();
  Bitmap picture(decoded.width, decoded.height);
  if (picture.IsEmpty()) return picture;
  std::memcpy(picture.pixels.data(), decoded.rgba.data(), picture.pixels.size() * sizeof(Color32));
  for (int i = 0; i < halvings; ++i) picture = picture.Halved();
  if (grey) picture.Desaturate();
  picture.BleedEdges();
  return picture;
}

// Blending takes no account of the display's gamma, which leaves thin light strokes on a dark ground too faint.
Color32 Ink(uint8_t coverage) {
  // The lift is greatest at middling coverage: 128 becomes 159, while 0 and 255 stay as they are.
  return {255, 255, 255, static_cast<uint8_t>(coverage + coverage * (255 - coverage) / 512)};
}

}  // namespace

const AtlasEntry& PictureEntry(TextureAtlas& atlas, const Texture& texture, Vec2 pixelSize, bool grey) {
  const int halvings = HalvingsFor(texture, pixelSize);
  const AtlasKey key{AtlasKey::Kind::Picture, texture.Id(), static_cast<uint64_t>(halvings << 1 | grey)};
  if (const AtlasEntry* found = atlas.Find(key)) return *found;
  Bitmap picture;
  // When decoding throws, the empty picture is still added under the key, so later calls find it
  // and do not decode again.
  Guard([&] { picture = Prepare(texture, halvings, grey); });
  return atlas.Add(key, picture);
}

const AtlasEntry& GlyphEntry(TextureAtlas& atlas, const GlyphRequest& request) {
  // Sizes are keyed in eighths of a pixel, 12.5 becoming 100, so sizes that round alike share one
  // entry, drawn at the size asked for first.
  const auto steps = [](float pixels) { return static_cast<uint64_t>(std::lround(pixels * kGlyphStepsPerPixel)); };
  const uint64_t style =
      steps(request.pixelSize) << 32 | steps(request.outlinePixels) << 2 | request.bold << 1 | request.italic;
  const AtlasKey key{AtlasKey::Kind::Glyph, static_cast<uint64_t>(request.typeface) << 32 | request.character, style};
  if (const AtlasEntry* found = atlas.Find(key)) return *found;

  const GlyphPicture glyph = Font::Of(request.typeface).Rasterize(request);
  Bitmap picture(glyph.width, glyph.height);
  std::ranges::transform(glyph.coverage, picture.pixels.begin(), Ink);
  AtlasEntry& entry = atlas.Add(key, picture);
  entry.left = glyph.left;
  entry.top = glyph.top;
  return entry;
}

const AtlasEntry& WhiteEntry(TextureAtlas& atlas) {
  const AtlasEntry* found = atlas.Find({AtlasKey::Kind::White});
  return found ? *found : atlas.Add({AtlasKey::Kind::White}, Bitmap(1, 1, {255, 255, 255, 255}));
}

}  // namespace Engine
