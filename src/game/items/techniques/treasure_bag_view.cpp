/*
 * Fills the technique bag's list from the model and opens the details of a clicked entry.
 * RefreshUI runs at each showing and on each bag event, and clears the selection.
 */
#include "game/items/techniques/treasure_bag_view.h"

#include "game/items/item_events.h"
#include "game/items/item_screens.h"
#include "game/items/techniques/treasure_model.h"
#include "game/state/bag/item_helper.h"

namespace Game {

void TreasureBagView::OnShow() {
  ListenWhileShown<TreasureBagRefreshEvent>(&TreasureBagView::RefreshUI);
  RefreshUI();
}

void TreasureBagView::RefreshUI() {
  selected_.reset();
  std::vector<int> ids = GetModel<TreasureModel>().TreasureBagList;
  // Cuts the list at the first ID without an item row, along with everything behind it.
  ids.erase(std::ranges::find_if_not(ids, &ItemHelper::GetItemCfg), ids.end());
  ui->Content->SetItems<TreasureBagCell>(ids, [this](TreasureBagCell& cell, int id, int index) {
    cell.Item->Show(id);
    // Compared by position, so duplicates are not highlighted together.
    cell.Select->SetActive(selected_ == index);
    OnClick(cell.Item->button, [this, id, index] { Select(id, index); });
  });
}

void TreasureBagView::Select(int treasureId, int index) {
  selected_ = index;
  OpenView<TreasureDetailedView>(
      TreasureDetailedViewParam{.ID = treasureId, .iType = TreasureDetailedViewParam::InBag});
  ui->Content->Refresh();
}

}  // namespace Game
