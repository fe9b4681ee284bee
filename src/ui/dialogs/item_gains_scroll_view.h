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

 private:
  std::vector<ItemGainsData> data_;
};

}  // namespace Tavix
