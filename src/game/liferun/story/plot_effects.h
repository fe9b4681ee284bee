// What a shown plot does to the life.
#pragma once

#include "config/core/plot_rule.h"
#include "engine/core/random.h"
#include "game/namespace.h"

namespace Game {

// All effects but the counters are lost while no run screen is shown.
void ApplyPlotEffect(const cfg::Plot::PlotEffectDefine& effect, RandomGenerator& luck);

}  // namespace Game
