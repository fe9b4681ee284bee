// Why the year's plot was picked, stage by stage, for whoever writes the story. It records nothing unless it is on.
#pragma once

#include <span>
#include <string>

#include "config/core/plot.h"
#include "engine/core/ordered_map.h"
#include "game/namespace.h"

namespace Game {

class PlotFilterLog {
 public:
  void SetPlotFilterInfo(std::string_view key, std::string_view text);
  void AddPlotFilterInfo(std::string_view key, std::span<const cfg::Plot::PlotDefine* const> rows);
  // A line for each entry.
  std::string GetPlotFilterInfo() const;
  void ClearPlotFilterInfo() { entries_.clear(); }

  // While on, a plot error does not end the life.
  bool isOpenPlotDebug = false;

 private:
  OrderedMap<std::string, std::string> entries_;
};

}  // namespace Game
