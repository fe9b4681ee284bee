#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/text/font.h"

namespace Engine {
namespace {

// Lets a text fit a rectangle that was sized from its own measured width.
constexpr float kWidthTolerance = 0.05F;
constexpr std::u32string_view kClosingMarks = U"，。！？”’）、；：》」』】";

bool HasNoWidth(char32_t character) {
  return (character < U' ' && character != U'\t') || character == U'\u200B' || character == U'\uFEFF';
}

// For each character, whether a line may end after it.
std::vector<char> FindBreaks(std::span<const StyledCharacter> text) {
  std::vector<utf32_t> characters;
  // The library takes U+FFFF for the end of the text, and aborts on finding it earlier.
  for (const StyledCharacter& styled : text)
    characters.push_back(styled.character == 0xFFFF ? 0xFFFD : styled.character);
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(characters.data(), characters.size(), "zh", breaks.data());
  return breaks;
}

class LineBreaker {
 public:
  LineBreaker(std::span<const StyledCharacter> text, std::span<const PlacedCharacter> placed, float maxWidth)
      : text_(text), placed_(placed), breaks_(FindBreaks(text)), maxWidth_(maxWidth + kWidthTolerance) {}

  int EndOfLine(int begin) const {
    float width = 0;
    int lastBreak = begin;
    for (int i = begin; i < std::ssize(text_); ++i) {
      if (text_[i].character == U'\n') return i + 1;
      width += placed_[i].advance;
      if (width > maxWidth_ && i > begin && !IsBlank(text_[i].character)) {
        return lastBreak > begin ? lastBreak : SplitWord(begin, i);
      }
      if (breaks_[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
    }
    return static_cast<int>(text_.size());
  }

 private:
  // A word wider than the line is cut where it overflows, though still not before a closing mark.
  int SplitWord(int begin, int overflow) const {
    int end = overflow;
    while (end > begin && kClosingMarks.find(text_[end].character) != kClosingMarks.npos) --end;
    return end > begin ? end : overflow;
  }

  std::span<const StyledCharacter> text_;
  std::span<const PlacedCharacter> placed_;
  std::vector<char> breaks_;
  float maxWidth_;
};

void AddLine(TextLayout& layout, TextLine line, std::span<const StyledCharacter> text,
             const TextLayoutOptions& options) {
  float x = 0;
  float size = line.begin == line.end ? options.fontSize * options.scale : 0;
  for (int i = line.begin; i < line.end; ++i) {
    PlacedCharacter& placed = layout.characters[i];
    placed.x = x;
    x += placed.advance;
    if (!IsBlank(text[i].character)) line.width = x;
    if (text[i].character != U'\n' || i == line.begin) size = std::max(size, placed.size);
  }
  line.baseline = layout.height + Font::kAscent * size;
  if (!layout.lines.empty())
    line.baseline = std::lerp(layout.lines.back().baseline, line.baseline, options.lineSpacing);
  layout.height = line.baseline + Font::kDescent * size;
  layout.width = std::max(layout.width, line.width);
  layout.lines.push_back(line);
}

}  // namespace

bool IsBlank(char32_t character) {
  return character <= U' ' || character == U'\u00A0' || character == U'\u3000' || HasNoWidth(character);
}

TextLayout LayOutText(std::span<const StyledCharacter> text, const TextLayoutOptions& options, Font& font) {
  TextLayout layout;
  if (text.empty()) return layout;
  for (const StyledCharacter& styled : text) {
    const float size = styled.size.value_or(options.fontSize) * options.scale;
    const char32_t measured = styled.character == U'\t' ? U'\u3000' : styled.character;
    layout.characters.push_back({0, HasNoWidth(measured) ? 0 : font.Advance(measured) * size, size});
  }
  const LineBreaker breaker(text, layout.characters, options.maxWidth);
  const int count = static_cast<int>(text.size());
  for (int begin = 0; begin < count; begin = layout.lines.back().end) {
    AddLine(layout, {begin, breaker.EndOfLine(begin)}, text, options);
  }
  if (text.back().character == U'\n') AddLine(layout, {count, count}, text, options);
  return layout;
}

}  // namespace Engine
