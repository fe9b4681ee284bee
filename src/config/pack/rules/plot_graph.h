// The ways in which the events of one plot table lead from plot to plot.
#pragma once

#include <functional>
#include <vector>

#include "config/tables.h"

namespace cfg::pack {

using PlotTest = std::function<bool(const Plot::PlotDefine&)>;

bool HasEvent(const Plot::PlotDefine& plot, TypeEvent event);
bool EndsLife(const Plot::PlotDefine& plot);
// Whether the plot leads to no other: the year, the dungeon or the life ends with it.
bool EndsChain(const Plot::PlotDefine& plot);

// The plots that chains from `starts` can show, the starts included. No chain is followed beyond a plot that `stop`
// accepts, and ids without a row are passed over.
std::vector<const Plot::PlotDefine*> Reachable(const PlotTable& table, std::vector<int> starts,
                                               const PlotTest& stop = EndsChain);

// Whether no chain from `start` can end without having come to a plot that `goal` accepts.
bool AlwaysReaches(const PlotTable& table, int start, const PlotTest& goal);

}  // namespace cfg::pack
