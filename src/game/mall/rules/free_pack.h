// The limited store's daily pack, which is given without a payment.
#pragma once

#include <string_view>

namespace Game {

inline constexpr std::string_view kFreePackId = "1001";

}  // namespace Game
