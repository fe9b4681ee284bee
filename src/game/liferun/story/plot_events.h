// What happens when the player steps on from a plot that carries an event.
#pragma once

#include "config/core/plot.h"

namespace Game {

// Jumps to the next plot, opens what decides it, or ends the dungeon or the life.
void RunPlotEvent(const cfg::Plot::PlotDefine& plot);

// Whether a choice, a shop or a fight has begun and is not over.
bool IsPlotEventPending();

}  // namespace Game
