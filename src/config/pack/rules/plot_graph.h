// The ways in which the events of one plot table lead from plot to plot.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "config/tables.h"

namespace cfg::pack {

using PlotTest = std::function<bool(const Plot::PlotDefine&)>;
// Whether the event of a plot can ever take its target at this position of ListEvent.
using BranchTest = std::function<bool(const Plot::PlotDefine&, std::size_t)>;

bool HasEvent(const Plot::PlotDefine& plot, TypeEvent event);
bool EndsLife(const Plot::PlotDefine& plot);
// Whether the plot leads to no other: the year, the dungeon or the life ends with it.
bool EndsChain(const Plot::PlotDefine& plot);

// The plots that chains from `starts` can show, the starts included. No chain is followed beyond a plot that `stop`
// accepts, and ids without a row are passed over.
std::vector<const Plot::PlotDefine*> Reachable(const PlotTable& table, std::vector<int> starts,
                                               const PlotTest& stop = EndsChain);

// The rows of a plot table and the targets of each, looked up once, so that a question about every plot is answered in
// one walk over the table rather than one walk from each plot. A node is a row, by its position in the table; a
// target is the row that the game finds for its id.
class PlotGraph {
 public:
  // Only the targets that `takes` accepts are kept, when it is given.
  explicit PlotGraph(const PlotTable& table, const BranchTest& takes = {});

  std::size_t Size() const { return targets_.size(); }
  // The node of the row that the game finds for this id.
  std::optional<std::size_t> NodeOf(int id) const;

  // For each node, whether some chain from it comes to a plot that `goal` accepts, through plots that `passes` accepts
  // (the first included, the goal not).
  std::vector<bool> Leads(const PlotTest& goal, const PlotTest& passes) const;
  // For each node, whether no chain from it can end without having come to a plot that `goal` accepts.
  std::vector<bool> AlwaysReaches(const PlotTest& goal) const;
  // For each node, whether a chain through plots that `passes` accepts comes back to it.
  std::vector<bool> OnRound(const PlotTest& passes) const;
  // For each node, the most plots that `counts` accepts on one chain from it, through plots that `passes` accepts
  // (the last included); `most` + 1 when there may be more than `most`. A round that holds a counted plot outlasts any
  // count, unless it is `takenOnce`: then each of its plots counts once, as a chain that leaves it at the first chance.
  std::vector<int> MostOnAChain(const PlotTest& counts, const PlotTest& passes, int most, bool takenOnce = false) const;

 private:
  // The strongly connected parts of the graph in which only plots that `passes` accepts lead on, each listed after
  // every part that it leads to, and the part of each node.
  struct Parts {
    std::vector<std::vector<std::size_t>> members;
    std::vector<std::size_t> of;
  };
  Parts PartsOf(const PlotTest& passes) const;

  const PlotTable& table_;
  std::vector<std::vector<std::size_t>> targets_;
  std::vector<std::vector<std::size_t>> sources_;
};

}  // namespace cfg::pack
