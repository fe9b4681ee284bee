/*
 * Fills one row for each of the goods passed in, in the order given.
 */
#include "game/mall/lucky/lucky_pool_detail_view.h"

namespace Game {

void LuckyItemDetailHolder::UpdateViews(const cfg::Lucky::LuckyItemCfg* row) const {
  goods->Show(row->ItemID, row->RewardNum);
  // Chance is a share of 1, so 0.0125 shows as 1.25%.
  chanceNum->SetText("{:.2f}%", row->Chance * 100);
}

void LuckyPoolDetailView::OnShow() {
  ui->luckItemScrollView->SetItems<LuckyItemDetailHolder>(Param().LuckyItemCfgs);
}

}  // namespace Game
