/*
 * Lists the contents of the pack given as the parameter, with its price, and buys it when the
 * player confirms.
 */
#include "game/mall/store/mall_buy_tips_view.h"

#include "game/mall/mall_system.h"
#include "game/mall/store/store_widgets.h"
#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

// Sorts by quality, then by count, so one item of quality 3 comes before fifty of quality 2. Full
// ties keep the pack's order, and ids without an item row are left out.
std::vector<ItemGainsData> BestFirst(const std::vector<cfg::item::Simple>& rewards) {
  std::vector<ItemGainsData> gains;
  for (const auto& [id, count] : rewards) {
    if (const auto* item = ItemHelper::GetItemCfg(id)) gains.push_back({id, count, item->Quality});
  }
  std::ranges::stable_sort(gains, std::greater(),
                           [](const auto& gain) { return std::pair(gain.quality, gain.itemCount); });
  return gains;
}

}  // namespace

void MallBuyTipsView::OnCreate() {
  OnClick(ui->SureBtn, &MallBuyTipsView::onClickSureBtn);
}

void MallBuyTipsView::OnShow() {
  const MallItemData& pack = Param().ItemData;
  ui->priceText->SetText(PriceText(pack));
  ShowCurrencyIcon(ui->priceImage, pack.mallType);
  ui->ScrollView->SetItems(BestFirst(pack.RewardList));
}

void MallBuyTipsView::onClickSureBtn() {
  MallSystem& mall = GetSystem<MallSystem>();
  // A pack that can't be bought now leaves the popup open.
  if (!mall.CheckAvailable(Param().ItemData)) return;
  mall.BuyItem(Param().ItemData);
  // May be empty, as when a shelf entry opens this popup.
  Guard(Param().CallBack);
  Close();
}

}  // namespace Game
