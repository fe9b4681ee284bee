// Looks for authoring mistakes in a plot table, for the developer panel.
#pragma once

#include <string>

#include "game/state/life/run_mode.h"

namespace Game {

// A line for each faulty row of that mode's table; `diff` counts from 1. Big plots stand for the main story.
std::string CheckPlot(int diff, PLOTTYPE plotType);

}  // namespace Game
