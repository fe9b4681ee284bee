/*
 * Turns text into a Color, by hex digits or a table of names, and a Color back into bytes.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000},  {"lime", 0x00FF00},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"magenta", 0xFF00FF},
    {"cyan", 0x00FFFF},  {"grey", 0x808080},   {"gray", 0x808080},
};

std::optional<Color> ParseHex(std::string_view digits) {
  // One digit a channel up to four digits, else two; the check below then leaves just 3, 4, 6 or
  // 8.
  const size_t width = digits.size() <= 4 ? 1 : 2;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  std::array<uint8_t, 4> channels = {0, 0, 0, 255};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    // Stopping early means a character that is not a hex digit, as in "1g".
    if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
    // Repeats the digit: 8 becomes 0x88, and F becomes 15 * 17 = 255.
    if (width == 1) channels[i] *= 0x11;
  }
  return Color::FromBytes({channels[0], channels[1], channels[2], channels[3]});
}

uint8_t ToByte(float channel) {
  // NaN fails the comparison too and gives 0, so the cast gets nothing outside 0 to 255.
  return channel > 0 ? static_cast<uint8_t>(std::nearbyint(std::min(channel, 1.0F) * 255)) : 0;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == text) return FromRgb(rgb);
  }
  return std::nullopt;
}

Color32 Color::ToBytes() const {
  return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

}  // namespace Engine
