/*
 * Converts between UTF-8 and code points, with Next as the one decoder under all the reading
 * functions. Malformed input does not stop it: one byte is consumed, kReplacement is returned, and
 * decoding goes on at the following byte. Positions and lengths count characters, not bytes.
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace Engine::Utf8 {
namespace {

// The first character that needs a sequence of each length.
constexpr std::array<char32_t, 5> kFirstOfLength = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) {
  return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Stops at the end of the text when it has fewer characters, which lets Substring take a start or
// count that is too large.
size_t Skip(std::string_view text, size_t characters) {
  size_t offset = 0;
  for (; characters > 0 && offset < text.size(); --characters) Next(text, offset);
  return offset;
}

}  // namespace

// `offset` must be below the size of the text.
char32_t Next(std::string_view text, size_t& offset) {
  const size_t start = offset++;
  const auto lead = static_cast<unsigned char>(text[start]);
  // The leading one bits give the length: 0xE2 has three. None means ASCII, and a single one marks
  // a continuation byte, which cannot lead.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4 || start + length > text.size()) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(offset, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  // Turns away characters spelled longer than needed, such as 0xC0 0x80 for 0, as well as
  // surrogates.
  if (character < kFirstOfLength[length] || !IsCharacter(character)) return kReplacement;
  offset = start + length;
  return character;
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  int length = 4;
  while (character < kFirstOfLength[length]) --length;
  // For 0x20AC the length is 3 and the low byte of the marker is 0xE0; the top bits add 2, which
  // makes 0xE2.
  const unsigned lead = length == 1 ? 0 : 0xFF00U >> length;
  text += static_cast<char>(lead | character >> 6 * (length - 1));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
    text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

size_t Length(std::string_view text) {
  size_t length = 0;
  for (size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

std::string_view Substring(std::string_view text, size_t start, size_t count) {
  text.remove_prefix(Skip(text, start));
  // The result is a view into the caller's text and must not outlive it.
  return text.substr(0, Skip(text, count));
}

}  // namespace Engine::Utf8
