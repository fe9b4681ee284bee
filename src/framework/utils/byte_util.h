// Byte counts as people read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/namespace.h"

namespace Tavix::ByteUtil {

inline constexpr std::array<std::string_view, 6> Units = {"Bytes", "KB", "MB", "GB", "TB", "PB"};

// Moves to the next unit from just over half of it: 513 gives "0.5KB".
std::string ToHumanReadable(std::int64_t bytes);

}  // namespace Tavix::ByteUtil
