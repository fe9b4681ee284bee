#include "config/pack/rules/plot_graph.h"

#include <algorithm>
#include <unordered_set>

namespace cfg::pack {

using Plot::PlotDefine;

bool HasEvent(const PlotDefine& plot, TypeEvent event) {
  return plot.IsHaveEvent && plot.TypeEvent == event;
}

bool EndsLife(const PlotDefine& plot) {
  return HasEvent(plot, TypeEvent::Dead) || HasEvent(plot, TypeEvent::Succ);
}

bool EndsChain(const PlotDefine& plot) {
  return !plot.IsHaveEvent || EndsLife(plot) || HasEvent(plot, TypeEvent::LeaveFuben) ||
         HasEvent(plot, TypeEvent::PassFuben);
}

std::vector<const PlotDefine*> Reachable(const PlotTable& table, std::vector<int> starts, const PlotTest& stop) {
  std::vector<const PlotDefine*> reached;
  std::unordered_set<int> seen;
  while (!starts.empty()) {
    const PlotDefine* plot = table.GetOrDefault(starts.back());
    starts.pop_back();
    if (!plot || !seen.insert(plot->ID).second) continue;
    reached.push_back(plot);
    if (!EndsChain(*plot) && !stop(*plot)) starts.insert(starts.end(), plot->ListEvent.begin(), plot->ListEvent.end());
  }
  return reached;
}

bool AlwaysReaches(const PlotTable& table, int start, const PlotTest& goal) {
  return std::ranges::none_of(Reachable(table, {start}, goal),
                              [&](const PlotDefine* plot) { return EndsChain(*plot) && !goal(*plot); });
}

}  // namespace cfg::pack
