// Colours from and to their HTML texts, and with one channel replaced.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "framework/namespace.h"

namespace Tavix::ColorExtension {

// Shows up on screen, so that a mistyped colour gets noticed.
inline constexpr Color kMagenta{1, 0, 1, 1};

inline Color ToColor(std::string_view text, Color defaultColor = kMagenta) {
  return Color::Parse(text).value_or(defaultColor);
}

inline Color HtmlStringToColor(std::string_view text, Color defaultColor = kMagenta) {
  return ToColor(text, defaultColor);
}

// Upper-case digits, without "#".
std::string ToHtmlStringRGB(Color color);
std::string ToHtmlStringRGBA(Color color);

// For Color and Color32.
template <class C>
constexpr C SetRed(C color, decltype(C::r) red) {
  return {red, color.g, color.b, color.a};
}

template <class C>
constexpr C SetGreen(C color, decltype(C::g) green) {
  return {color.r, green, color.b, color.a};
}

template <class C>
constexpr C SetBlue(C color, decltype(C::b) blue) {
  return {color.r, color.g, blue, color.a};
}

template <class C>
constexpr C SetAlpha(C color, decltype(C::a) alpha) {
  return {color.r, color.g, color.b, alpha};
}

}  // namespace Tavix::ColorExtension
