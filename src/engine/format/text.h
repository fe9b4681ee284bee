// Cutting and comparing plain UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Without the white space at both ends, the ideographic space and the other Unicode blanks included.
std::string_view Trim(std::string_view text);

// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Only the letters A to Z have a case here.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr char ToAsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace Engine
