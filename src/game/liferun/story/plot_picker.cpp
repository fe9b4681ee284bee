/*
 * Narrows one year's candidates down to a single plot. SetStory sorts the story's rows into
 * buckets by year, and Pick copies one bucket and passes it through the filters to the draw,
 * logging along the way. The buckets point into the vector given to SetStory, so it must stay
 * alive and unmoved while the picker is used. The tests on seen plots ask the PlotManager
 * singleton, so the same year can give other candidates later in a life.
 */
#include "game/liferun/story/plot_picker.h"

#include "game/liferun/story/plot_conditions.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using Rows = PlotPicker::Rows;
using SeenList = std::vector<int> PlotDefine::*;
using SeenTest = bool (PlotManager::*)(std::span<const int>) const;

// Rows that ask for nothing come first, which matters to the draw.
Rows FilterBySeen(const Rows& rows, SeenList list, SeenTest test, std::string_view logKey, PlotFilterLog& log) {
  Rows kept;
  Rows dropped;
  kept.reserve(rows.size());
  std::ranges::copy_if(rows, std::back_inserter(kept), [list](const PlotDefine* row) { return (row->*list).empty(); });
  for (const PlotDefine* row : rows) {
    // With rows A, B, C where only B asks for nothing, the result is B, A, C if both tests pass.
    // Merging the two passes would hand the draw a different order.
    if (!(row->*list).empty()) ((PlotManager::Instance().*test)(row->*list) ? kept : dropped).push_back(row);
  }
  log.AddPlotFilterInfo(logKey, dropped);
  return kept;
}

void FilterByConditions(Rows& rows, PlotFilterLog& log) {
  std::erase_if(rows, [&log](const PlotDefine* row) {
    const PlotCondition* failed = FindFailedCondition(row->Conditions);
    // A null result keeps the row. The reason for a dropped row is noted only while debugging is
    // on.
    if (failed && log.isOpenPlotDebug) log.SetPlotFilterInfo(std::to_string(row->ID), failed->FilterDesc);
    return failed != nullptr;
  });
  log.AddPlotFilterInfo("经过条件筛选后", rows);
}

// A tier below 0 is never drawn.
const PlotDefine* DrawByWeight(Rows rows) {
  // Starting from 0 is what shuts out negative tiers: rows of tiers -1 and -2 match nothing and
  // the result is null. Of tiers 2, 0, 2 only the two rows of tier 2 stay, whatever the weight of
  // the other.
  int tier = 0;
  for (const PlotDefine* row : rows) tier = std::max(tier, row->WeightSet.W1);
  std::erase_if(rows, [tier](const PlotDefine* row) { return row->WeightSet.W1 != tier; });
  // Must come before the draw, which needs at least one row to index.
  if (rows.empty()) return nullptr;

  std::vector<int> weights;
  weights.reserve(rows.size());
  for (const PlotDefine* row : rows) weights.push_back(row->WeightSet.W2);
  RandomGenerator luck = RuleStreams::Next(Outcome::kStory);
  // weights and rows run in parallel, so the drawn position names the row.
  return rows[StaticHelper::GetWeightRandomValue(weights, luck)];
}

}  // namespace

void PlotPicker::SetStory(const std::vector<PlotDefine>& story) {
  candidatesByYear_.assign(kMaxIndex, {});
  for (const PlotDefine& row : story) {
    // Rows with a Pid are never candidates. The range test guards the bucket access: 299 is the
    // last year kept.
    if (row.Pid == 0 && row.Index >= 0 && row.Index < kMaxIndex) candidatesByYear_[row.Index].push_back(&row);
  }
}

const PlotDefine* PlotPicker::Pick(int year, PlotFilterLog& log) const {
  // A year out of range, or any year before SetStory, gives no rows and so a null pick.
  Rows rows = year >= 0 && year < std::ssize(candidatesByYear_) ? candidatesByYear_[year] : Rows();
  log.AddPlotFilterInfo("索引筛选到的剧情", rows);
  rows = FilterBySeen(rows, &PlotDefine::ListPlotAppear, &PlotManager::IsHavePlotAppear, "出现过剧情(或者)筛选掉剧情",
                      log);
  rows = FilterBySeen(rows, &PlotDefine::ListPlotsAppear, &PlotManager::IsHavePlotsAppear, "出现过剧情(并且)筛选掉剧情",
                      log);
  FilterByConditions(rows, log);
  const PlotDefine* picked = DrawByWeight(std::move(rows));
  log.SetPlotFilterInfo("经过权重筛选后", picked ? std::to_string(picked->ID) : "");
  return picked;
}

}  // namespace Game
