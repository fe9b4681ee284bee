// Operations on enumerations that are sets of flags.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "framework/namespace.h"

namespace Tavix::EnumExtension {

// Counts the bits of the value as a signed 32-bit integer, which it must fit.
template <class Enum>
int GetNumberOfSetFlags(Enum flags) {
  const auto value = +static_cast<std::underlying_type_t<Enum>>(flags);
  if (!std::in_range<std::int32_t>(value)) throw std::overflow_error("The flags do not fit 32 bits");
  return std::popcount(static_cast<std::uint32_t>(value));
}

}  // namespace Tavix::EnumExtension
