#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/font.h"

namespace Engine {
namespace {

// Lets a text fit a rectangle that was sized from its own measured width.
constexpr float kWidthTolerance = 0.05F;
constexpr std::u32string_view kClosingMarks = U"，。！？”’）、；：》」』】";
// Counts a thing, as "凝元露×2". The library takes it for an ideograph, which a line may end after or before.
constexpr char32_t kCountSign = U'\u00D7';

bool HasNoWidth(char32_t character) {
  return (character < U' ' && character != U'\t') || character == U'\u200B' || character == U'\uFEFF';
}

bool IsClosingMark(char32_t character) {
  return kClosingMarks.find(character) != kClosingMarks.npos;
}

// Whether a path may begin after it.
bool OpensAPath(char32_t character) {
  return IsBlank(character) || std::u32string_view(U"(（[【“\"'「『《").find(character) != std::u32string_view::npos;
}

// A file's path, as "/home/player/.local/share" or "~/saves", breaks only after a slash that follows a name, so that a
// line never ends at its leading slash, nor inside a name at a hyphen or a dot. It may begin a line of its own after a
// space. A name wider than the line is still cut where it overflows. The path ends at a blank or a closing mark.
void KeepPathsWhole(std::span<const StyledCharacter> text, std::vector<char>& breaks) {
  const auto at = [&text](size_t i) { return text[i].character; };
  for (size_t begin = 0; begin < text.size(); ++begin) {
    if (begin > 0 && !OpensAPath(at(begin - 1))) continue;
    size_t slash = begin;
    while (slash < text.size() && (at(slash) == U'~' || at(slash) == U'.')) ++slash;
    if (slash == text.size() || at(slash) != U'/') continue;
    size_t end = slash;
    while (end < text.size() && !IsBlank(at(end)) && !IsClosingMark(at(end))) ++end;
    bool isAfterName = false;
    for (size_t i = begin; i + 1 < end; ++i) {
      const bool isSlash = at(i) == U'/';
      breaks[i] = isSlash && isAfterName ? LINEBREAK_ALLOWBREAK : LINEBREAK_NOBREAK;
      isAfterName = isAfterName || !(isSlash || at(i) == U'.' || at(i) == U'~');
    }
    if (begin > 0 && IsBlank(at(begin - 1)) && breaks[begin - 1] == LINEBREAK_NOBREAK)
      breaks[begin - 1] = LINEBREAK_ALLOWBREAK;
    begin = end;
  }
}

bool IsDigit(char32_t character) {
  return character >= U'0' && character <= U'9';
}

// Punctuation and symbols end a name; letters, ideographs, digits and the middle dot of "太乙·玄元丹" belong to it.
bool EndsAName(char32_t character) {
  const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
  return IsBlank(character) || character == kCountSign ||
         (character < 0x80 && std::ispunct(static_cast<int>(character))) || within(U'\u2000', U'\u206F') ||
         within(U'\u3000', U'\u303F') || within(U'\uFE30', U'\uFE4F') || within(U'\uFF01', U'\uFF0F') ||
         within(U'\uFF1A', U'\uFF20') || within(U'\uFF3B', U'\uFF40') || within(U'\uFF5B', U'\uFF65');
}

// A thing and its count, as in "获得：凝元露×2、长老手札×1", go on one line: no line ends after the count sign, before
// it, or inside the name in front of it. The name reaches back to the last mark or blank, since the layout cannot tell
// it from words that run into it; such a run wider than the line is still cut where it overflows.
void KeepCountsWithNames(std::span<const StyledCharacter> text, std::vector<char>& breaks) {
  for (size_t sign = 0; sign + 1 < text.size(); ++sign) {
    if (text[sign].character != kCountSign || !IsDigit(text[sign + 1].character)) continue;
    breaks[sign] = LINEBREAK_NOBREAK;
    for (size_t i = sign; i > 0 && !EndsAName(text[i - 1].character); --i) breaks[i - 1] = LINEBREAK_NOBREAK;
  }
}

// For each character, whether a line may end after it.
std::vector<char> FindBreaks(std::span<const StyledCharacter> text) {
  std::vector<utf32_t> characters;
  // The library takes U+FFFF for the end of the text, and aborts on finding it earlier.
  for (const StyledCharacter& styled : text)
    characters.push_back(styled.character == 0xFFFF ? 0xFFFD : styled.character);
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(characters.data(), characters.size(), "zh", breaks.data());
  KeepPathsWhole(text, breaks);
  KeepCountsWithNames(text, breaks);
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

  // The last line of a paragraph that holds a single character, its punctuation aside, takes another from the line
  // above where that line can give one and still keep two, and the longer last line still fits.
  void AvoidOrphans(std::vector<int>& ends) const {
    for (size_t line = 1; line < ends.size(); ++line) {
      const int above = line > 1 ? ends[line - 2] : 0;
      const int begin = ends[line - 1];
      const int end = ends[line];
      const bool endsParagraph = end == std::ssize(text_) || text_[end - 1].character == U'\n';
      if (!endsParagraph || text_[begin - 1].character == U'\n' || Letters(begin, end) != 1) continue;
      for (int split = begin - 1; split > above; --split) {
        if (breaks_[split - 1] != LINEBREAK_ALLOWBREAK) continue;
        if (Letters(above, split) >= 2 && Width(split, end) <= maxWidth_) ends[line - 1] = split;
        break;
      }
    }
  }

 private:
  // A word wider than the line is cut where it overflows, though still not before a closing mark, nor before a slash or
  // a count sign, which stay with the name before them.
  int SplitWord(int begin, int overflow) const {
    int end = overflow;
    const auto staysWithTheLast = [](char32_t character) {
      return IsClosingMark(character) || character == U'/' || character == kCountSign;
    };
    while (end > begin && staysWithTheLast(text_[end].character)) --end;
    return end > begin ? end : overflow;
  }

  // Of the characters from `begin` up to `end`, those that are neither blank nor a closing mark.
  int Letters(int begin, int end) const {
    int letters = 0;
    for (int i = begin; i < end; ++i)
      letters += IsBlank(text_[i].character) || IsClosingMark(text_[i].character) ? 0 : 1;
    return letters;
  }

  // Without the blanks that end it.
  float Width(int begin, int end) const {
    while (end > begin && IsBlank(text_[end - 1].character)) --end;
    float width = 0;
    for (int i = begin; i < end; ++i) width += placed_[i].advance;
    return width;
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
  std::vector<int> ends;
  for (int begin = 0; begin < count; begin = ends.back()) ends.push_back(breaker.EndOfLine(begin));
  if (options.avoidsLoneLastCharacter) breaker.AvoidOrphans(ends);
  int begin = 0;
  for (const int end : ends) AddLine(layout, {std::exchange(begin, end), end}, text, options);
  if (text.back().character == U'\n') AddLine(layout, {count, count}, text, options);
  return layout;
}

}  // namespace Engine
