/*
 * Turns a drag offset into signed cell counts and derives size, middle and cell list from them.
 */
#include "minigames/grass_puzzle/grass_shape.h"

namespace Game {
namespace {

int CellsReached(float distance) {
  constexpr float kSide = GrassGameCommon::kCellSide;
  // Exactly half a cell still belongs to the origin, though lround(0.5) would give 1. So 62 gives
  // 0, 63 gives 1 and -200 gives -2.
  if (std::abs(distance) <= kSide / 2) return 0;
  return static_cast<int>(std::lround(distance / kSide));
}

}  // namespace

GrassShape GrassShape::Reaching(Vec2 offset) {
  return {CellsReached(offset.x), CellsReached(offset.y)};
}

int GrassShape::CellCount() const {
  return (std::abs(right) + 1) * (std::abs(up) + 1);
}

Vec2 GrassShape::Size() const {
  return Vec2{static_cast<float>(std::abs(right) + 1), static_cast<float>(std::abs(up) + 1)} *
         GrassGameCommon::CellSize;
}

Vec2 GrassShape::Offset() const {
  // With right = 2 the patch is 3 cells wide, and its middle lies 2 * 124 / 2 = 124 from the
  // origin's.
  return Vec2{static_cast<float>(right), static_cast<float>(up)} * GrassGameCommon::CellSize / 2;
}

std::vector<GrassCell> GrassShape::Cells(GrassCell origin) const {
  const GrassCell corner = FarCorner(origin);
  const auto [top, bottom] = std::minmax(origin.row, corner.row);
  const auto [first, last] = std::minmax(origin.column, corner.column);
  std::vector<GrassCell> cells;
  for (int row = top; row <= bottom; ++row) {
    for (int column = first; column <= last; ++column) cells.push_back({row, column});
  }
  return cells;
}

}  // namespace Game
