// The kinds and difficulties of a life. Saves and tables store these numbers.
#pragma once

namespace Game {

enum class PLOTTYPE {
  PlotType1 = 1,  // the main story
  PlotType2,      // the mystery floors
  PlotType3,      // a big plot
  PlotType4,      // the DovOrozOvo chapters
};

enum class GameDifficult { SIMPLE, NORMAL, HARD };

// The mystery and the chapters: they cost none of the main story's stamina, and have no dungeon but the tribulation.
constexpr bool IsSideMode(PLOTTYPE mode) {
  return mode == PLOTTYPE::PlotType2 || mode == PLOTTYPE::PlotType4;
}

}  // namespace Game
