/*
 * Fits the grid's height to the number of rows, then hands the items to the recycling list.
 */
#include "ui/dialogs/item_gains_scroll_view.h"

#include "engine/widgets/recycling_list.h"
#include "ui/components/item_cell.h"

namespace Tavix {

void ItemGainsScrollView::SetItems(std::vector<ItemGainsData> items) {
  data_ = std::move(items);
  if (!heights_.empty()) {
    // Nine items at four a row give (9 - 1) / 4 = 2, the third height. Rows beyond the last height
    // use that one, and an empty list uses the first.
    const size_t lastRow = data_.empty() ? 0 : (data_.size() - 1) / std::max<size_t>(itemsPerRow_, 1);
    Transform().SetHeight(heights_[std::min(lastRow, heights_.size() - 1)]);
    MarkLayoutDirty(GetObject());
  }
  GetComponent<RecyclingList>()->SetItems<ItemCell>(
      data_, [](ItemCell& cell, const ItemGainsData& gain) { cell.Show(gain.itemID, gain.itemCount); });
}

void ItemGainsScrollView::SetItems(const std::vector<cfg::item::Simple>& items) {
  std::vector<ItemGainsData> gains;
  // The quality stays at its default.
  for (const auto& [id, count] : items) gains.push_back({id, count});
  SetItems(std::move(gains));
}

}  // namespace Tavix
