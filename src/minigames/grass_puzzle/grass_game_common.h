// The grass puzzle's maps, its events, and what its components share.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "game/namespace.h"

namespace Game {

enum class GrassGameEvent { UpdateGrassState, ChangeGrass, CheckGamePass };

// Row 0 is at the top.
struct GrassCell {
  int row = 0;
  int column = 0;
};

// 1 is bare soil. A larger number is the origin of a patch that must cover that many cells.
using GrassMap = std::vector<std::vector<int>>;

// Shared through `Global<GrassGameCommon>()`.
struct GrassGameCommon {
  static constexpr float kCellSide = 124;
  static constexpr Vec2 CellSize{kCellSide, kCellSide};
  static constexpr int kLevelCount = 8;

  static bool IsLevel(int level) { return level >= 1 && level <= kLevelCount; }
  static const GrassMap& MapOf(int level);

  bool IsOnMap(GrassCell cell) const;
  // From the middle of the grid.
  Vec2 CenterOf(GrassCell cell) const;

  GrassMap curMap;
  bool isGamePass = false;
  bool isTest = false;  // tips need no advertisement
};

}  // namespace Game
