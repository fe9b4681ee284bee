#include "config/story_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cfg {

int RoundsToBeSure(double chance) {
  if (!(chance > 0)) return std::numeric_limits<int>::max();
  if (chance >= 1) return 1;
  const double rounds = std::ceil(std::log(kMissedWayOut) / std::log1p(-chance));
  return rounds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(rounds);
}

std::optional<double> LeastChanceOf(const Plot::PlotDefine& plot) {
  using enum TypeEvent;
  if (!plot.IsHaveEvent) return std::nullopt;
  // A draw offers some of the ways, and the player takes one of those: each way is taken one time in as many as there
  // are, whatever the number drawn. The last way of a pool of fights is the one after a death, which is never drawn.
  const auto evenly = [](std::size_t ways) { return 1.0 / static_cast<double>(std::max<std::size_t>(ways, 1)); };
  switch (plot.TypeEvent) {
    case SelectAB:
    case RandomSelect:
      return evenly(plot.ListEvent.size());
    case TreasureDrawCard:
    case Consumable:
      return evenly(2);
    case EnterRandomMultiBattle:
      return evenly(std::max<std::size_t>(plot.ListEvent.size(), 1) - 1);
    default:
      return std::nullopt;
  }
}

}  // namespace cfg
