// Numbers as the player reads them.
//
//   ""      the plain form: 12, 0.1, 1E+15      "F2"    two decimals: 3.14
//   "n1"    with groups: 1,234.5                "P0"    per cent: 35%
//   "D2"    at least two digits: 07             "X2"    hexadecimal: 0A ("x2": 0a)
//   "0.0#"  one decimal for each 0, and one for each # unless it is a trailing zero
//
// A float counts with 7 significant digits and a double with 15, so 0.1f + 0.2f shows as 0.3. Those digits are then
// rounded as on paper, halves away from zero. An unknown format throws FormatError.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format/format_error.h"

namespace Engine {

std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(std::int64_t value, std::string_view format = {});

std::string FormatNumber(std::integral auto value, std::string_view format = {}) {
  return FormatNumber(static_cast<std::int64_t>(value), format);
}

}  // namespace Engine
