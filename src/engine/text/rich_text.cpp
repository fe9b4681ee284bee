/*
 * Splits tagged text into characters that carry their style. ParseRichText offers what LeadingTag
 * finds to OpenTags, which changes its state or refuses; a refused tag stays visible as ordinary
 * characters. StripTags runs the same parser, so it removes just what would be hidden.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/core/utf8.h"

namespace Engine {
namespace {

// Counts both brackets, so at most 30 characters fit between them.
constexpr size_t kMaxTagLength = 32;
constexpr int kMaxSize = 500;

std::string_view Unquoted(std::string_view value) {
  const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '\'' || value[0] == '"');
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// The tags that are open at one place in the text.
class OpenTags {
 public:
  // Takes what stands between the angle brackets. False when that is no tag of ours.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag.starts_with("color=")) return OpenColor(Unquoted(tag.substr(tag.find('=') + 1)));
    if (tag.starts_with("size=")) return OpenSize(Unquoted(tag.substr(tag.find('=') + 1)));
    int* depth = DepthOf(tag);
    // Counted rather than switched, so closing an inner bold leaves the outer one on.
    if (depth) ++*depth;
    return depth != nullptr;
  }

  StyledCharacter Style(char32_t character, int sourceIndex) const {
    return {character, sourceIndex, colors_.back(), sizes_.back(), boldDepth_ > 0, italicDepth_ > 0};
  }

 private:
  int* DepthOf(std::string_view name) { return name == "b" ? &boldDepth_ : name == "i" ? &italicDepth_ : nullptr; }

  // Colours are often filled in from tables, so one that cannot be read changes nothing but is still hidden.
  bool OpenColor(std::string_view value) {
    const std::optional<Color> color = Color::Parse(value);
    // An entry is pushed even for an unreadable colour, so that its closing tag takes this one off
    // and not the colour around it.
    colors_.push_back(color ? color : colors_.back());
    return true;
  }

  bool OpenSize(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value has to be a number: "12px" is refused and shown as text. After that, 0
    // becomes 1 and 900 becomes 500.
    if (error != std::errc{} || end != value.data() + value.size()) return false;
    sizes_.emplace_back(std::clamp(size, 1, kMaxSize));
    return true;
  }

  bool Close(std::string_view name) {
    if (name == "color") {
      // The bottom entry stays, because Style reads back(). A closing tag with nothing open is
      // still hidden.
      if (colors_.size() > 1) colors_.pop_back();
    } else if (name == "size") {
      if (sizes_.size() > 1) sizes_.pop_back();
    } else if (int* depth = DepthOf(name)) {
      *depth = std::max(0, *depth - 1);
    } else {
      return false;
    }
    return true;
  }

  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<std::optional<float>> sizes_{std::nullopt};
  int boldDepth_ = 0;
  int italicDepth_ = 0;
};

// What stands between the angle brackets that open `text`, if they do.
std::optional<std::u32string_view> LeadingTag(std::u32string_view text) {
  if (text.front() != U'<') return std::nullopt;
  // Another opening bracket ends the search, so of two in a row the first is text and the second
  // can still start a tag.
  const size_t end = text.substr(0, kMaxTagLength).find_first_of(U"<>", 1);
  if (end == text.npos || text[end] != U'>') return std::nullopt;
  return text.substr(1, end - 1);
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
  const std::u32string source = Utf8::Decode(text);
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  for (size_t i = 0; i < source.size(); ++i) {
    const auto tag = LeadingTag(std::u32string_view(source).substr(i));
    if (tag && tags.Apply(Utf8::Encode(*tag))) {
      // Skips the tag's text and one bracket, and the loop's ++i skips the other: for a bold tag
      // that is 2 + 1 = 3.
      i += tag->size() + 1;
    } else {
      // The index counts decoded characters, not bytes, and includes the hidden tags: an A right
      // after an opening bold tag has index 3.
      characters.push_back(tags.Style(source[i], static_cast<int>(i)));
    }
  }
  return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  for (const char32_t character : Utf8::Decode(text)) {
    // Nothing is hidden here, so the place in the output is also the place in the source.
    characters.push_back({character, static_cast<int>(characters.size())});
  }
  return characters;
}

std::string StripTags(std::string_view text) {
  std::u32string plain;
  for (const StyledCharacter& styled : ParseRichText(text)) plain += styled.character;
  return Utf8::Encode(plain);
}

}  // namespace Engine
