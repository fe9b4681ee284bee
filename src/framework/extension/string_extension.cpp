/*
 * Cuts, converts and checks UTF-8 text. Operations that count characters either decode the text to
 * code points and encode it again, or use Cut to turn a character position into a byte position.
 * The checks for addresses and links work on the bytes, with regular expressions that are built on
 * the first call and kept. Clipboard access is passed on to the platform.
 */
#include "framework/extension/string_extension.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/platform/clipboard.h"

namespace Tavix::StringExtension {
namespace {

// Splits after `count` characters.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, int count) {
  // A count equal to the length is allowed and leaves the second part empty.
  if (count < 0 || std::cmp_greater(count, Utf8::Length(text)))
    throw std::out_of_range("The position is outside the text");
  const auto head = Utf8::Substring(text, 0, count);
  return {head, text.substr(head.size())};
}

void AppendUnit(Bytes& bytes, char32_t unit) {
  bytes.push_back(unit & 0xFF);
  bytes.push_back(unit >> 8 & 0xFF);
}

bool IsUriCharacter(unsigned char c) {
  // Takes an unsigned char so that the bytes of non-ASCII characters, 0x80 and up, compare as
  // greater than a space and are accepted.
  return c > ' ' && c != 0x7F && std::string_view(R"("<>\^`{|})").find(static_cast<char>(c)) == std::string_view::npos;
}

}  // namespace

std::string Coloring(std::string_view text, std::string_view htmlStringRGBA) {
  return fmt::format("<color={}>{}</color>", htmlStringRGBA, text);
}

bool IsNullOrEmptyOrWhiteSpace(std::string_view text) {
  return Trim(text).empty();
}

std::string Rotate(std::string_view text, int count) {
  const auto [head, tail] = Cut(text, count);
  // "abcde" with a count of 2 becomes "cdeab".
  return std::string(tail).append(head);
}

std::string Reverse(std::string_view text) {
  std::u32string characters = Utf8::Decode(text);
  std::ranges::reverse(characters);
  return Utf8::Encode(characters);
}

std::string Substring(std::string_view text, int startIndex, std::string_view end, bool includeEnd) {
  const auto [head, tail] = Cut(text, startIndex);
  // The search covers the whole text and gives a byte position, so the bytes of the head are taken
  // off below. In "a/b/c" from 2 up to "/", the find is at 3 and the head has 2 bytes, which
  // leaves "b".
  const size_t found = text.rfind(end);
  if (found == std::string_view::npos) return std::string(tail);
  const size_t stop = found + (includeEnd ? end.size() : 0);
  return std::string(stop < head.size() ? tail : tail.substr(0, stop - head.size()));
}

std::string Substring(std::string_view text, std::string_view end, bool includeEnd) {
  return Substring(text, 0, end, includeEnd);
}

Bytes ToBytes(std::string_view text) {
  constexpr char32_t kFirstPaired = 0x10000;
  constexpr char32_t kHighSurrogate = 0xD800;
  constexpr char32_t kLowSurrogate = 0xDC00;
  Bytes bytes;
  for (const char32_t character : Utf8::Decode(text)) {
    // Characters from 0x10000 on need two units. For U+1F600 the high one is 0xD800 + 0x3D =
    // 0xD83D and the low one 0xDC00 + 0x200 = 0xDE00. The offset need not be taken off for the low
    // unit, as it does not touch the last ten bits.
    if (character >= kFirstPaired) AppendUnit(bytes, kHighSurrogate + ((character - kFirstPaired) >> 10));
    AppendUnit(bytes, character >= kFirstPaired ? kLowSurrogate + (character & 0x3FF) : character);
  }
  return bytes;
}

std::string ToUpperFirstLetter(std::string_view text) {
  std::string result(text);
  // Only an ASCII letter changes; a longer character begins with a byte outside ASCII.
  if (!result.empty()) result[0] = ToAsciiUpper(result[0]);
  return result;
}

std::string RemoveXMLTags(std::string_view text, char32_t tagStartChar, char32_t tagEndChar) {
  std::u32string characters = Utf8::Decode(text);
  // After a removal the search resumes at the same index, where the following text now begins:
  // "a<b>c" becomes "ac". With no start left, the search for the end fails too and closes the
  // loop; an unclosed tag stays in the text.
  for (size_t start = characters.find(tagStartChar);; start = characters.find(tagStartChar, start)) {
    const size_t end = characters.find(tagEndChar, start);
    if (end == std::u32string::npos) return Utf8::Encode(characters);
    characters.erase(start, end - start + 1);
  }
}

// A length of zero or less gives an empty text.
std::string GenerateRandomString(int length, RandomGenerator& rng) {
  constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (int i = 0; i < length; ++i) text += rng.Pick(kAlphabet);
  return text;
}

bool IsEmailAddress(std::string_view text) {
  // No address is longer, and the matcher needs stack for every character.
  constexpr size_t kLongestAddress = 320;
  // At least two characters are needed before the "@" and after the last dot.
  static const std::regex kAddress(
      R"(^[a-zA-Z0-9+=_]+[a-zA-Z0-9+=_.]+@[a-zA-Z0-9][\w\.-]*[a-zA-Z0-9]\.[a-zA-Z][a-zA-Z\.]*[a-zA-Z]$)");
  return text.size() <= kLongestAddress && std::regex_match(text.begin(), text.end(), kAddress);
}

bool IsValidIPv4(std::string_view text) {
  static const std::regex kAddress(
      fmt::format(R"((?:^|\s)([a-z]{{3,6}}(?=://))?(://)?({0}\.{0}\.{0}\.{0})(?::(\d{{2,5}}))?(?:\s|$))",
                  R"((?:25[0-5]|2[0-4]\d|[01]?\d\d?))"));
  return std::regex_search(text.begin(), text.end(), kAddress);
}

// Letter case matters, and nothing may stand before the tag, not even a space.
bool IsHTMLModel(std::string_view text) {
  return text.starts_with("<!DOCTYPE") || text.starts_with("<html");
}

bool IsValidUrlWithOptionalParams(std::string_view text) {
  // Matches what rules a link out: a percent sign without two hex digits, a leading colon, or http
  // and https without "//" and a host. Relative links such as "a/b?c=1" pass.
  static const std::regex kFlaw(R"(%(?![0-9A-Fa-f]{2})|^:|^https?:(?!//[^/?#:]))");
  return !IsNullOrEmptyOrWhiteSpace(text) && std::ranges::all_of(text, IsUriCharacter) &&
         !std::regex_search(text.begin(), text.end(), kFlaw);
}

void SystemCopy(const std::string& text) {
  Clipboard::SetText(text);
}

std::string SystemPaste() {
  return Clipboard::GetText();
}

}  // namespace Tavix::StringExtension
