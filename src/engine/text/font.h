// The game's typeface: measures characters and turns them into coverage pictures.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

// One character at one size on the display, and how it is styled.
struct GlyphRequest {
  char32_t character = 0;
  float pixelSize = 0;
  // Above zero, asks for the character's silhouette grown by this many pixels.
  float outlinePixels = 0;
  bool bold = false;
  bool italic = false;
  int typeface = 0;
};

struct GlyphPicture {
  int width = 0;
  int height = 0;
  // From the pen to the picture's left edge, and from the baseline up to its top edge.
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

// Shared through `Global<Font>()`. Measures are in ems and free of hinting, so text wraps alike on every display.
class Font {
 public:
  static constexpr float kAscent = 0.96F;
  static constexpr float kDescent = 0.24F;

  // Opens the installed typeface.
  Font();
  // With a file that cannot be read, logs an error; text is then measured by guess and not drawn.
  explicit Font(const std::string& file, char32_t requiredCharacter = U'仙');
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Typefaces are numbered as they are first asked for. Number 0 is the game's own, which also stands in for a family
  // that is not installed.
  static int TypefaceOf(const std::string& family);
  static Font& Of(int typeface);

  bool IsLoaded() const { return face_ != nullptr; }
  bool Has(char32_t character) const;
  float Advance(char32_t character);
  GlyphPicture Rasterize(const GlyphRequest& request);

  // How many glyphs were rasterised so far.
  int64_t RasterizedCount() const { return rasterizedCount_; }

 private:
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  std::unordered_map<char32_t, float> advances_;
  int64_t rasterizedCount_ = 0;
};

}  // namespace Engine
