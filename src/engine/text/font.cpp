/*
 * Finds typeface files through fontconfig, and measures and draws their characters with FreeType.
 * Typeface 0 is the shared Global<Font>(); other families get a number from TypefaceOf and are
 * fetched through Of. Advance works in font units and keeps its answers, while Rasterize sets a
 * pixel size on the face and styles one glyph. A font that failed to load has a null face_, which
 * the methods check before they use it.
 */
#include "engine/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

// Without the game's own typeface, any that covers Chinese is better than none.
constexpr const char* kFontPattern = "LXGW WenKai:style=Regular:lang=zh-cn";
constexpr float kBoldStrength = 0.03F;
// In 16.16 fixed point, so 0x3600 moves a point sideways by about 0.21 of its height.
constexpr FT_Matrix kItalicShear{0x10000, 0x3600, 0, 0x10000};

template <auto Destroy, class T>
auto Own(T* resource) {
  return std::unique_ptr<T, decltype([](T* owned) { Destroy(owned); })>(resource);
}

std::string FindInstalledFont(const std::string& wanted) {
  const auto config = Own<FcConfigDestroy>(FcInitLoadConfigAndFonts());
  const auto pattern = Own<FcPatternDestroy>(FcNameParse(reinterpret_cast<const FcChar8*>(wanted.c_str())));
  if (!config || !pattern) return {};
  FcDefaultSubstitute(pattern.get());
  FcResult result{};
  const auto match = Own<FcPatternDestroy>(FcFontMatch(config.get(), pattern.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  // The path belongs to the match, so it is copied before the match is freed on return.
  return reinterpret_cast<const char*>(file);
}

const std::string& InstalledFont() {
  static const std::string file = FindInstalledFont(kFontPattern);
  return file;
}

// Number n is fonts[n - 1], as 0 is the game's own. The pointers keep a Font in place when the
// vector grows, so references from Of stay valid.
struct OtherTypefaces {
  std::unordered_map<std::string, int> numbers;
  std::vector<std::unique_ptr<Font>> fonts;
};

FT_Pos ToFixed(float pixels) {
  // FreeType counts in 64ths of a pixel: 1.5 becomes 96.
  return std::lround(pixels * 64);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphPicture CopyPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphPicture picture{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
  for (int y = 0; y < picture.height; ++y) {
    // Rows in the bitmap can be padded, so the pitch and not the width leads to the next one. The
    // copy is packed tightly.
    const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    picture.coverage.insert(picture.coverage.end(), row, row + picture.width);
  }
  return picture;
}

}  // namespace

Font::Font() : Font(InstalledFont()) {}

Font::Font(const std::string& file, char32_t requiredCharacter) {
  if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.c_str(), 0, &face_) != 0) face_ = nullptr;
  // A face must be scalable, because Advance divides by units_per_EM and Rasterize works on
  // outlines.
  if (face_ && !(FT_IS_SCALABLE(face_) && Has(requiredCharacter))) FT_Done_Face(std::exchange(face_, nullptr));
  if (!face_) Log::Error("No font with Chinese characters was found. Install LXGW WenKai (fonts-lxgw-wenkai).");
}

Font::~Font() {
  // Also closes the faces opened from this library.
  FT_Done_FreeType(library_);
}

int Font::TypefaceOf(const std::string& family) {
  if (family.empty()) return 0;
  auto& [numbers, fonts] = Global<OtherTypefaces>();
  const auto [entry, isNew] = numbers.try_emplace(family, static_cast<int>(fonts.size()) + 1);
  // A space is all that is required, so typefaces without Chinese are accepted. The game's own
  // pattern follows the family as fontconfig's next choice.
  if (isNew) fonts.push_back(std::make_unique<Font>(FindInstalledFont(family + "," + kFontPattern), U' '));
  return entry->second;
}

Font& Font::Of(int typeface) {
  const auto& fonts = Global<OtherTypefaces>().fonts;
  return typeface >= 1 && typeface <= std::ssize(fonts) ? *fonts[typeface - 1] : Global<Font>();
}

bool Font::Has(char32_t character) const {
  return face_ && FT_Get_Char_Index(face_, character) != 0;
}

float Font::Advance(char32_t character) {
  if (!face_) return 1;
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    FT_Fixed units = 0;
    FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / face_->units_per_EM;
  }
  return entry->second;
}

GlyphPicture Font::Rasterize(const GlyphRequest& request) {
  // A resolution of 0 means 72 dpi, where a point is a pixel. The request's typeface is not read
  // here, so the right Font has to be picked before the call.
  if (!face_ || FT_Set_Char_Size(face_, 0, ToFixed(request.pixelSize), 0, 0) != 0) return {};
  if (FT_Load_Char(face_, request.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  ++rasterizedCount_;
  FT_Outline& outline = face_->glyph->outline;
  // Both styles change the loaded outline before FT_Get_Glyph copies it, so a silhouette is grown
  // from the styled shape.
  if (request.bold) FT_Outline_Embolden(&outline, ToFixed(request.pixelSize * kBoldStrength));
  if (request.italic) FT_Outline_Transform(&outline, &kItalicShear);

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return {};
  if (request.outlinePixels > 0) Grow(library_, glyph, request.outlinePixels);
  const bool isRendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
  // Owned only after the conversion, which swaps the glyph for a bitmap when it succeeds; this
  // frees whichever is left.
  const auto owned = Own<FT_Done_Glyph>(glyph);
  return isRendered ? CopyPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
}

}  // namespace Engine
