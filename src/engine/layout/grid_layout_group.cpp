/*
 * Places equal cells by index, row by row, and reports the block they fill as its own size. The
 * vertical answers depend on the settled width, because ColumnCount may derive the columns from
 * it.
 */
#include "engine/layout/grid_layout_group.h"

#include <algorithm>

namespace Engine {

LayoutSizes GridLayoutGroup::Measure(Axis axis) {
  const float size = Extent(axis, static_cast<int>(Members().size())) + BothSides(padding, axis);
  // Minimum equals preferred, so a parent group cannot squeeze the grid.
  return {size, size};
}

void GridLayoutGroup::ArrangeChildren(Axis axis) {
  const std::vector<Handle<SceneObject>> members = Members();
  const int count = static_cast<int>(members.size());
  const int perRow = ColumnCount();
  const float start = AlignedStart(axis, Extent(axis, count));
  const float stride = (cellSize + spacing)[Index(axis)];
  for (int i = 0; i < count; ++i) {
    const int line = axis == Axis::Horizontal ? i % perRow : i / perRow;
    PlaceAlong(members[i]->Transform(), axis, start + stride * static_cast<float>(line), cellSize[Index(axis)]);
  }
}

int GridLayoutGroup::ColumnCount() const {
  return columns > 0 ? columns : CountThatFits(Room(Axis::Horizontal), cellSize.x, spacing.x);
}

float GridLayoutGroup::Extent(Axis axis, int count) const {
  if (count == 0) return 0;
  const int perRow = ColumnCount();
  // Seven cells at three per row span 3 columns and (7 - 1) / 3 + 1 = 3 rows.
  const int lines = axis == Axis::Horizontal ? std::min(count, perRow) : (count - 1) / perRow + 1;
  return (cellSize + spacing)[Index(axis)] * static_cast<float>(lines) - spacing[Index(axis)];
}

}  // namespace Engine
