// Reads numbers and booleans from outside text, whatever the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/format/format_error.h"

namespace Engine {

// For int, std::int64_t, float, double and bool ("true" or "false" in any case). Blanks around the value and a sign are
// allowed; float and double also take an exponent and group separators. What does not fit the type gives nothing.
template <class T>
std::optional<T> TryParse(std::string_view text);

// Throws FormatError where TryParse gives nothing.
template <class T>
T Parse(std::string_view text) {
  if (const auto value = TryParse<T>(text)) return *value;
  throw FormatError("'" + std::string(text) + "' is not in a correct format");
}

}  // namespace Engine
