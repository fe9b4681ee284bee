/*
 * Runs the shelf of one currency store, for points or for LingYu. OnShow settles which store it
 * is, and the list, the restock cost, the countdown and the paid restock all follow that choice.
 * New goods arrive through the refresh event or when the countdown ends; a change in the player's
 * items only recolors the costs.
 */
#include "game/mall/store/mall_view.h"

#include "game/mall/mall_system.h"
#include "game/mall/store/mall_item.h"
#include "game/mall/store/store_widgets.h"
#include "game/state/bag/item.h"

namespace Game {

void MallView::OnCreate() {
  OnClick(ui->RefreshBtn, &MallView::onClickRefreshBtn);
}

void MallView::OnShow() {
  // Any other type, or no parameter at all, means the LingYu store.
  const bool isCollect = TryParam() && Param().mallType == MallType::CollectMall;
  store_ = isCollect ? MallType::CollectMall : MallType::LingYuMall;
  ui->TitleText->SetText(isCollect ? "积分商铺" : "灵玉商铺");
  ShowCurrencyIcon(ui->RefreshImage, store_);

  ListenWhileShown<MallRefreshEvent>(&MallView::RefreshGridList);
  ListenWhileShown<ItemTypeEvent>(&MallView::ShowCosts);
  ListenWhileShown<StorePurchaseEvent>([this](const StorePurchaseEvent& purchase) {
    for (const auto& cell : ui->GridView->VisibleCells<MallItem>()) cell->PlayPurchaseSuccessAnimation(purchase);
  });
  RepeatWhileShown(0, &MallView::UpDateTime);
  // A restock that is already due happens here, before the goods are read below.
  UpDateTime();
  RefreshGridList();
  ShowCosts();
}

void MallView::RefreshGridList() {
  ui->GridView->SetItems<MallItem>(GetSystem<MallSystem>().GetMallDataList(store_));
}

// Both the restock cost and the prices turn red or white with the amount held, so they are redrawn
// together.
void MallView::ShowCosts() {
  ui->RefreshNumText->SetText(ColoredCost(MallSystem::RestockCost(store_), store_) + "刷新");
  for (const auto& cell : ui->GridView->VisibleCells<MallItem>()) cell->ShowPrice();
}

void MallView::UpDateTime() {
  if (CountDownToRestock(ui->TimeText, store_)) RefreshGridList();
}

// The new shelf comes with the refresh event, once it is on the disk with its fee.
void MallView::onClickRefreshBtn() {
  GetSystem<MallSystem>().BuyRestock(store_);
}

}  // namespace Game
