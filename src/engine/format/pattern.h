// Fills a pattern that is known only at run time, such as a table's "攻击+{0}" or "{0:D2}:{1:D2}".
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/format/format_error.h"

namespace Engine {

using PatternArgument = std::variant<std::int64_t, float, double, std::string>;

// A hole is {index}, {index:format} with a format of FormatNumber, or {index,width}; "{{" and "}}" are braces. A stray
// brace or an index without an argument throws FormatError; spare arguments are ignored.
std::string FormatPatternList(std::string_view pattern, std::span<const PatternArgument> arguments);

template <class T>
PatternArgument ToPatternArgument(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return std::string(value ? "True" : "False");
  } else if constexpr (std::integral<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::floating_point<T>) {
    return value;
  } else {
    return std::string(value);
  }
}

template <class... Arguments>
std::string FormatPattern(std::string_view pattern, const Arguments&... arguments) {
  const std::array<PatternArgument, sizeof...(Arguments)> list{ToPatternArgument(arguments)...};
  return FormatPatternList(pattern, list);
}

}  // namespace Engine
