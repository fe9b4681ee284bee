// Text is UTF-8 and is counted in characters. A damaged byte reads as one replacement character.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Reads the character at the byte `offset`, and moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

size_t Length(std::string_view text);

// Up to `count` characters, beginning with character `start`.
std::string_view Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);

}  // namespace Engine::Utf8
