// The rectangle of a patch, by how far its opposite corner lies from its origin cell.
#pragma once

#include <vector>

#include "minigames/grass_puzzle/grass_game_common.h"

namespace Game {

struct GrassShape {
  // The shape that reaches the cell under `offset`, measured from the middle of the origin cell.
  static GrassShape Reaching(Vec2 offset);

  int CellCount() const;
  Vec2 Size() const;
  // Of its middle, from the middle of the origin cell.
  Vec2 Offset() const;
  GrassCell FarCorner(GrassCell origin) const { return {origin.row - up, origin.column + right}; }
  std::vector<GrassCell> Cells(GrassCell origin) const;

  bool operator==(const GrassShape&) const = default;

  // In cells; negative is left and down.
  int right = 0;
  int up = 0;
};

}  // namespace Game
