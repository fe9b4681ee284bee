// The few items of a reward or a price, side by side.
#pragma once

#include "ui/components/cell_group.h"
#include "ui/components/item_cell.h"

namespace Tavix {

class ItemRow : public CellGroup {
 public:
  void SetItems(const std::vector<cfg::item::Simple>& items) {
    Fill<ItemCell>(items, [](ItemCell& slot, const cfg::item::Simple& item) { slot.Show(item); });
  }
};

}  // namespace Tavix
