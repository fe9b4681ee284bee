/*
 * Keeps one text for each stage's key while the debug flag is on, a later text replacing an
 * earlier one under the same key, and joins them into lines on request.
 */
#include "game/liferun/story/plot_filter_log.h"

#include <fmt/format.h>

namespace Game {

void PlotFilterLog::SetPlotFilterInfo(std::string_view key, std::string_view text) {
  if (isOpenPlotDebug) entries_[std::string(key)] = text;
}

void PlotFilterLog::AddPlotFilterInfo(std::string_view key, std::span<const cfg::Plot::PlotDefine* const> rows) {
  if (!isOpenPlotDebug) return;
  std::string ids;
  // Rows 12 and 15 give "12,15,". An empty stage still gets an entry, with no ids.
  for (const cfg::Plot::PlotDefine* row : rows) ids += fmt::format("{},", row->ID);
  SetPlotFilterInfo(key, ids);
}

std::string PlotFilterLog::GetPlotFilterInfo() const {
  std::string lines;
  for (const auto& [key, text] : entries_) lines += fmt::format("{}: {}\n", key, text);
  return lines;
}

}  // namespace Game
