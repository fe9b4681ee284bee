// The four modes a life is played in, for the tables of tests that hold in each of them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/state/life/run_mode.h"

namespace Game {

inline auto EveryMode() {
  using enum PLOTTYPE;
  return testing::Values(PlotType1, PlotType3, PlotType2, PlotType4);
}

inline std::string ModeName(const testing::TestParamInfo<PLOTTYPE>& mode) {
  constexpr std::array<const char*, 5> kNames{"", "MainStory", "Mystery", "BigPlot", "Chapters"};
  return kNames.at(static_cast<size_t>(mode.param));
}

}  // namespace Game
