// Colours with straight alpha, as fractions and as bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Color32 stores a byte for each channel and Color a float, with FromBytes and ToBytes leading
// from one to the other. Sums, differences and products of Color are not clamped, so a channel may
// leave the range 0 to 1 until ToBytes brings it back.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  bool operator==(const Color32&) const = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(Color32 bytes) {
    return {bytes.r / 255.0F, bytes.g / 255.0F, bytes.b / 255.0F, bytes.a / 255.0F};
  }
  // 0xRRGGBB
  static constexpr Color FromRgb(uint32_t rgb) {
    // Each cast keeps the lowest eight bits: 0xFFA500 gives FF, A5 and 00. Alpha is not named, so
    // it stays at 255.
    return FromBytes({static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)});
  }

  // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the common English names.
  static std::optional<Color> Parse(std::string_view text);

  Color32 ToBytes() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  // Alpha is reckoned like the other channels here and below: two opaque colours add up to an
  // alpha of 2.
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}  // namespace Engine
