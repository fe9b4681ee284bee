// A few copies of one cell, laid out by the object's layout group. Filling it again reuses them, so rows never double.
// For many rows, or rows that scroll, use a RecyclingList.
#pragma once

#include <functional>
#include <ranges>

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class CellGroup : public Component {
 public:
  // Shows one cell for each item: `bind(Cell&, item)`. Cell is a component on the cell, or SceneObject.
  template <class Cell, std::ranges::sized_range Items, class Bind>
  void Fill(Items&& items, Bind bind) {
    SetCount(std::ranges::size(items));
    size_t index = 0;
    for (auto&& item : items) std::invoke(bind, *At<Cell>(index++), item);
  }

  // The cells beyond `count` are hidden.
  void SetCount(size_t count);
  size_t Count() const { return count_; }

  template <class Cell>
  Handle<Cell> At(size_t index) const {
    if constexpr (std::same_as<Cell, SceneObject>) {
      return cells_.at(index);
    } else {
      return cells_.at(index)->GetComponentInChildren<Cell>(Search::IncludeInactive);
    }
  }

  Handle<SceneObject> cell;
  // When set, the cells are named from it and numbered from 1 (NumberedName), as the guide and the tests find them.
  // Its name is the one that the templates' outline knows it by, kNumberedCells.
  std::string numberedAs;
  MORVATH_COMPONENT(Component, cell, numberedAs, cells_, count_)

 private:
  std::vector<Handle<SceneObject>> cells_;
  size_t count_ = 0;
};

}  // namespace Tavix
