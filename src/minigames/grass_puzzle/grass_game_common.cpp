/*
 * Holds the level maps and places cells by the size of curMap, which has to be filled before
 * CenterOf is called.
 */
#include "minigames/grass_puzzle/grass_game_common.h"

#include <array>

namespace Game {

const GrassMap& GrassGameCommon::MapOf(int level) {
  static const std::array<GrassMap, kLevelCount> kMaps{
      GrassMap{{4, 1, 2}, {1, 1, 1}},
      GrassMap{{1, 3, 1, 1}, {1, 2, 1, 1}, {3, 1, 1, 4}, {1, 1, 1, 4}},
      GrassMap{{4, 1, 1, 3}, {1, 1, 1, 1}, {1, 1, 6, 1}, {1, 1, 1, 3}},
      GrassMap{{2, 1, 2, 1}, {1, 1, 1, 4}, {2, 1, 1, 1}, {1, 6, 1, 1}},
      GrassMap{{4, 1, 1, 6}, {1, 1, 1, 1}, {1, 2, 1, 1}, {1, 6, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 4}},
      GrassMap{{2, 1, 2, 1}, {1, 6, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 4}, {4, 1, 1, 1}},
      GrassMap{{8, 1, 4, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}, {1, 4, 1, 6}},
      GrassMap{{1, 1, 1, 4}, {1, 1, 1, 1}, {6, 1, 1, 1}, {2, 2, 4, 1}, {1, 1, 2, 1}, {1, 2, 1, 2}},
  };
  // Levels count from 1, so 0 and 9 both make at() throw.
  return kMaps.at(level - 1);
}

bool GrassGameCommon::IsOnMap(GrassCell cell) const {
  // On an empty map the row test fails first, so curMap[0] is not read.
  return cell.row >= 0 && cell.row < std::ssize(curMap) && cell.column >= 0 && cell.column < std::ssize(curMap[0]);
}

Vec2 GrassGameCommon::CenterOf(GrassCell cell) const {
  // For 3 columns and 2 rows the middle is (1, 0.5), and cell (0, 0) lands at (-124, 62). The y
  // term is reversed because rows count downwards.
  const Vec2 middle = Vec2{static_cast<float>(curMap[0].size() - 1), static_cast<float>(curMap.size() - 1)} / 2;
  return Vec2{static_cast<float>(cell.column) - middle.x, middle.y - static_cast<float>(cell.row)} * CellSize;
}

}  // namespace Game
