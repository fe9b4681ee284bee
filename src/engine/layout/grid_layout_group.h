// Children of one size, filling rows from the upper left. For long or changing lists use a RecyclingList.
#pragma once

#include "engine/layout/layout_group.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;  // 0: as many as fit
  MORVATH_COMPONENT(LayoutGroup, cellSize, spacing, columns)

  LayoutSizes Measure(Axis axis) override;
  void ArrangeChildren(Axis axis) override;

 private:
  int ColumnCount() const;
  // The size of the block that `count` cells make.
  float Extent(Axis axis, int count) const;
};

}  // namespace Engine
