/*
 * Lists the picks that LuckySystem holds from the last draw and lets the player draw a hundred
 * again through LuckyView.
 */
#include "game/mall/lucky/lucky_much_result_view.h"

#include "game/mall/lucky/lucky_view.h"

namespace Game {

void LuckyMuchResultView::OnCreate() {
  CloseOnClick(ui->sureButton);
  OnClick(ui->moreButton, &LuckyMuchResultView::OnMoreBtnClick);
}

void LuckyMuchResultView::OnShow() {
  ui->luckItemScrollView->SetItems<ItemCell>(
      GetSystem<LuckySystem>().TempRewardInfo(),
      [](ItemCell& cell, const cfg::Lucky::LuckyItemCfg& pick) { cell.Show(pick.ItemID, pick.FinalRewardNum); });
  ui->luckItemScrollView->ScrollTo(0);
}

void LuckyMuchResultView::OnMoreBtnClick() {
  // Closes only if the new draw was made; after a refusal this screen stays open.
  if (IsViewOpen<LuckyView>() && GetSingletonView<LuckyView>()->OnHundredBtnClick()) Close();
}

}  // namespace Game
