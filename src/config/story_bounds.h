// How far one year of a life may go: the story engine ends a year that goes further, and the pack's check refuses
// tables that would need it to.
#pragma once

#include <optional>

#include "config/core/plot.h"

namespace cfg {

// Events that one year may run in states of the life that it has not met before, and events that it may run in all,
// before its life ends as one whose year went on too long. A chain of plots, or a round that changes the life on every
// pass, meets a new state at each event: the longest year of the game's own story meets 7, and a round that raises an
// attribute by one each pass until a test of 60 passes meets 120. A round through chance comes back to the states it
// met, and may need many more events before chance takes it out; the second bound ends one whose odds are not known.
inline constexpr int kMostNewStepsInAYear = 300;
inline constexpr int kMostStepsInAYear = 4000;

// Events of one year that the run screen plays at the player's pace, a tap or a tick of auto-play each. Past them the
// year has run more than twice as long as the longest of the game's own story, so the screen plays the rest of it out
// on its own, and a year that goes on until a bound above ends it is over within seconds, not minutes, of play.
inline constexpr int kMostStepsAtPaceInAYear = 15;

// The chance, each time, that a round through chance or choice goes on as often as it is let though a way out of it
// was open all along.
inline constexpr double kMissedWayOut = 1e-6;

// How many times the story may come back to where it stood, through events whose least likely way has this chance
// each time, before it counts as locked. A chance of 0 or less is one not known, which never locks.
int RoundsToBeSure(double chance);

// The chance of the least likely way of the plot's event, when the player or chance decides which is taken; none when
// the life alone decides it. A choice is counted as the player's even draw among its options.
std::optional<double> LeastChanceOf(const Plot::PlotDefine& plot);

}  // namespace cfg
