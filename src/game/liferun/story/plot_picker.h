// Picks a year's plot among the story's candidates: by the plots seen, by conditions, then by tier and weight.
#pragma once

#include <vector>

#include "config/core/plot.h"
#include "game/namespace.h"

namespace Game {

class PlotFilterLog;

class PlotPicker {
 public:
  using Rows = std::vector<const cfg::Plot::PlotDefine*>;

  // No story goes on for this many years.
  static constexpr int kMaxIndex = 300;

  void SetStory(const std::vector<cfg::Plot::PlotDefine>& story);
  // Null when nothing is left to pick.
  const cfg::Plot::PlotDefine* Pick(int year, PlotFilterLog& log) const;

 private:
  std::vector<Rows> candidatesByYear_;
};

}  // namespace Game
