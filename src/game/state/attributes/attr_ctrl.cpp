/*
 * Adds up one attribute's contributions and lists them by source.
 */
#include "game/state/attributes/attr_ctrl.h"

#include "engine/format/arithmetic.h"

namespace Game {

void AttrCtrl::Sum() {
  // 64 bits wide, so that large contributions cannot overflow before the sum is cut to an int.
  std::int64_t sum = 0;
  for (const auto& [source, contribution] : sources) sum += contribution;
  value = Saturate(sum);
  if (cfg->MaxValue > 0) value = std::min(value, cfg->MaxValue);
}

std::string AttrCtrl::Info() const {
  std::string info;
  for (const auto& [source, contribution] : sources) info += fmt::format("{}: {}\n", source, contribution);
  return info;
}

}  // namespace Game
