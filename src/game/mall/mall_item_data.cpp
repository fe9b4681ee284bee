/*
 * Formats an amount in cents as yuan text.
 */
#include "game/mall/mall_item_data.h"

#include <fmt/format.h>

namespace Game {

std::string YuanText(int cents) {
  // A double, so that 648 gives 6.48 and not 6.
  constexpr double kCentsPerYuan = 100;
  return fmt::format("{}元", cents / kCentsPerYuan);
}

}  // namespace Game
