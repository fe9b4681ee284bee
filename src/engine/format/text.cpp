/*
 * Trims, splits, replaces and compares text byte by byte. Trim returns a view into the caller's
 * text, while Split and ReplaceAll return copies.
 */
#include "engine/format/text.h"

#include <algorithm>

namespace Engine {
namespace {

// Each blank is its whole UTF-8 sequence, so a match removes a complete character: one byte for a
// space, three for U+3000.
constexpr std::string_view kBlanks[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                        "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                        "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                        "\u2029", "\u202F", "\u205F", "\u3000"};

// Gives the bytes of the blank that matches, or 0, which ends the loops in Trim.
template <class Matches>
std::size_t BlankLength(Matches matches) {
  const auto* blank = std::ranges::find_if(kBlanks, matches);
  return blank == std::end(kBlanks) ? 0 : blank->size();
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (const auto length = BlankLength([&](auto blank) { return text.starts_with(blank); })) {
    text.remove_prefix(length);
  }
  while (const auto length = BlankLength([&](auto blank) { return text.ends_with(blank); })) {
    text.remove_suffix(length);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so the text then stays in one piece.
  while (!separator.empty()) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  // The rest is added even when empty: "a," gives "a" and an empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

// Joins the pieces again with `to`. Inserted text is not searched, so replacing "a" by "aa" ends.
// An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  const auto pieces = Split(text, from);
  std::string result = pieces.front();
  for (std::size_t i = 1; i < pieces.size(); ++i) result.append(to).append(pieces[i]);
  return result;
}

// Texts of different length are unequal, and bytes outside a to z must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, ToAsciiUpper, ToAsciiUpper);
}

}  // namespace Engine
