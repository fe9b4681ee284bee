// A scrolling grid of items with their names and counts; the theme's part is item_grid.
#pragma once

#include <vector>

#include "config/core/item.h"
#include "engine/scene/component.h"
#include "framework/namespace.h"
#include "ui/dialogs/item_gains_data.h"

namespace Tavix {

class ItemGainsScrollView : public Component {
 public:
  void SetItems(std::vector<ItemGainsData> items);
  void SetItems(const std::vector<cfg::item::Simple>& items);
  const std::vector<ItemGainsData>& Data() const { return data_; }

  MORVATH_COMPONENT(Component, heights_, itemsPerRow_)

 private:
  // If given, the grid's own height for one row, for two, and so on.
  std::vector<float> heights_;
  size_t itemsPerRow_ = 4;
  std::vector<ItemGainsData> data_;
};

}  // namespace Tavix
