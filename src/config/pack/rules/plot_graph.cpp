/*
 * Turns the event targets of a plot table into a graph of row positions and answers questions
 * about all its plots at once. The constructor fills targets_ and its reverse, sources_. Leads
 * walks backwards over sources_, and AlwaysReaches is built on it; OnRound and MostOnAChain work
 * on the strongly connected parts that PartsOf finds over targets_. The tests passed in decide
 * which plots lead on, so one graph serves many questions.
 */
#include "config/pack/rules/plot_graph.h"

#include <algorithm>
#include <unordered_set>

namespace cfg::pack {

using Plot::PlotDefine;

// The event type counts only while IsHaveEvent is set; without it, whatever TypeEvent holds is
// ignored.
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
    // Marking each id on its first visit ends the walk even when plots lead back to each other,
    // and keeps every plot in the result once.
    if (!plot || !seen.insert(plot->ID).second) continue;
    reached.push_back(plot);
    // The plot is already in the result here, so a plot that stops the walk is included but its
    // targets are not followed.
    if (!EndsChain(*plot) && !stop(*plot)) starts.insert(starts.end(), plot->ListEvent.begin(), plot->ListEvent.end());
  }
  return reached;
}

PlotGraph::PlotGraph(const PlotTable& table, const BranchTest& takes)
    : table_(table), targets_(table.DataList.size()), sources_(table.DataList.size()) {
  for (std::size_t node = 0; node < Size(); ++node) {
    const PlotDefine& plot = table.DataList[node];
    for (std::size_t branch = 0; branch < plot.ListEvent.size(); ++branch) {
      const auto target = NodeOf(plot.ListEvent[branch]);
      // An id without a row makes no edge. An empty takes is tested before it is called, since
      // calling an empty std::function throws.
      if (!target || (takes && !takes(plot, branch))) continue;
      targets_[node].push_back(*target);
      sources_[*target].push_back(node);
    }
  }
}

std::optional<std::size_t> PlotGraph::NodeOf(int id) const {
  const PlotDefine* row = table_.GetOrDefault(id);
  // The node is the row's distance from the start of the table, so it holds only while the rows
  // stay where they are. The graph keeps a reference to the table, which must outlive it.
  return row ? std::optional<std::size_t>(row - table_.begin()) : std::nullopt;
}

std::vector<bool> PlotGraph::Leads(const PlotTest& goal, const PlotTest& passes) const {
  std::vector<bool> leads(Size());
  std::vector<std::size_t> open;
  for (std::size_t node = 0; node < Size(); ++node) {
    // Goals are marked without asking passes, which applies only to the plots before them.
    if (goal(table_.DataList[node])) {
      leads[node] = true;
      open.push_back(node);
    }
  }
  // Back from the goals, to every plot that goes on to one of them.
  while (!open.empty()) {
    const std::size_t node = open.back();
    open.pop_back();
    for (const std::size_t source : sources_[node]) {
      // With A to B to C and C the goal, C marks B if B passes, and B then marks A if A passes.
      // The mark also stops the walk from going round for ever.
      if (leads[source] || !passes(table_.DataList[source])) continue;
      leads[source] = true;
      open.push_back(source);
    }
  }
  return leads;
}

std::vector<bool> PlotGraph::AlwaysReaches(const PlotTest& goal) const {
  // A chain fails when it ends elsewhere than at a goal.
  std::vector<bool> fails = Leads([&](const PlotDefine& plot) { return EndsChain(plot) && !goal(plot); },
                                  [&](const PlotDefine& plot) { return !EndsChain(plot) && !goal(plot); });
  // What cannot come to a wrong end becomes true. That includes a chain that only goes round, and
  // one that stops because its targets have no rows.
  fails.flip();
  return fails;
}

std::vector<bool> PlotGraph::OnRound(const PlotTest& passes) const {
  const Parts parts = PartsOf(passes);
  std::vector<bool> round(Size());
  for (std::size_t node = 0; node < Size(); ++node) {
    // Two or more plots in one part can all reach each other. A plot alone in its part is on a
    // round only if it passes and is its own target.
    round[node] = parts.members[parts.of[node]].size() > 1 ||
                  (passes(table_.DataList[node]) && std::ranges::find(targets_[node], node) != targets_[node].end());
  }
  return round;
}

std::vector<int> PlotGraph::MostOnAChain(const PlotTest& counts, const PlotTest& passes, int most,
                                         bool takenOnce) const {
  const Parts parts = PartsOf(passes);
  std::vector<int> found(Size());
  // Each part comes after those that it leads to, so their counts are known when it is reached.
  for (const std::vector<std::size_t>& members : parts.members) {
    const std::size_t part = parts.of[members.front()];
    int counted = 0;
    bool round = members.size() > 1;
    int after = 0;
    for (const std::size_t node : members) {
      const PlotDefine& plot = table_.DataList[node];
      counted += counts(plot) ? 1 : 0;
      // A plot that does not pass is still counted, but nothing after it is.
      if (!passes(plot)) continue;
      for (const std::size_t target : targets_[node]) {
        if (parts.of[target] == part) {
          round = round || target == node;
        } else {
          after = std::max(after, found[target]);
        }
      }
    }
    for (const std::size_t node : members) {
      const bool passed = passes(table_.DataList[node]);
      // On a round a chain can gather every counted plot of the part, so each member gets the
      // total of the part.
      const int own = round ? counted : counts(table_.DataList[node]) ? 1 : 0;
      // With most at 6, a straight chain of three counted plots gives 3, 2, 1 from its start, and
      // a round holding a counted plot gives 7. With takenOnce, a round of 3 counted plots before
      // a chain of 2 gives 5. Results stop at most + 1, so sums stay small.
      found[node] = round && counted > 0 && !takenOnce ? most + 1 : std::min(most + 1, own + (passed ? after : 0));
    }
  }
  return found;
}

// Tarjan's walk, kept on a stack of its own so that a long chain of plots cannot overflow the thread's.
PlotGraph::Parts PlotGraph::PartsOf(const PlotTest& passes) const {
  constexpr std::size_t kUnseen = SIZE_MAX;
  std::vector<std::size_t> order(Size(), kUnseen);
  std::vector<std::size_t> low(Size());
  std::vector<bool> held(Size());
  std::vector<std::size_t> held_stack;
  std::vector<bool> leadsOn(Size());
  // Asked once for each node beforehand, since the walk below comes back to a node after each of
  // its targets.
  for (std::size_t node = 0; node < Size(); ++node) leadsOn[node] = passes(table_.DataList[node]);
  Parts parts{.members = {}, .of = std::vector<std::size_t>(Size())};
  std::size_t next = 0;
  // Each frame is a node and how many of its targets have been looked at.
  std::vector<std::pair<std::size_t, std::size_t>> frames;
  for (std::size_t root = 0; root < Size(); ++root) {
    if (order[root] != kUnseen) continue;
    frames.emplace_back(root, 0);
    while (!frames.empty()) {
      auto& [node, looked] = frames.back();
      if (looked == 0 && order[node] == kUnseen) {
        order[node] = low[node] = next++;
        held[node] = true;
        held_stack.push_back(node);
      }
      if (leadsOn[node] && looked < targets_[node].size()) {
        // looked moves on before a frame is added, because emplace_back may move the frames and
        // leave both references dangling. The continue then fetches them afresh.
        const std::size_t target = targets_[node][looked++];
        if (order[target] == kUnseen) {
          frames.emplace_back(target, 0);
        } else if (held[target]) {
          // Only a target still held can belong to the same part; one that is seen but no longer
          // held is in a finished part.
          low[node] = std::min(low[node], order[target]);
        }
        continue;
      }
      // Copied because node refers into the frame that is removed next.
      const std::size_t done = node;
      frames.pop_back();
      if (!frames.empty()) low[frames.back().first] = std::min(low[frames.back().first], low[done]);
      // With A to B to C and C back to B, the orders are 0, 1, 2. C takes low 1 from B and stays
      // held; B ends with low 1 equal to its order and takes C and itself off as part 0. A follows
      // as part 1, after the part it leads to.
      if (low[done] != order[done]) continue;
      std::vector<std::size_t>& members = parts.members.emplace_back();
      std::size_t member;
      do {
        member = held_stack.back();
        held_stack.pop_back();
        held[member] = false;
        parts.of[member] = parts.members.size() - 1;
        members.push_back(member);
      } while (member != done);
    }
  }
  return parts;
}

}  // namespace cfg::pack
