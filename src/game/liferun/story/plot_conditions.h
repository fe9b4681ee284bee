// The tests that admit a plot to its year's draw. They only read.
#pragma once

#include <span>
#include <string_view>

#include "config/core/plot_rule.h"

namespace Game {

struct PlotCondition {
  cfg::PlotConditionType Type;
  std::string_view FilterDesc;  // why a plot was dropped
  bool (*Check)(const cfg::Plot::PlotConditionDefine& row);
};

// The first of these conditions that the life does not meet, or null. An id without a row is met.
const PlotCondition* FindFailedCondition(std::span<const int> conditionIds);

}  // namespace Game
