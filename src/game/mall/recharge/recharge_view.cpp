/*
 * Fills the recharge screen with the LingYu held and a cell for each pack. While it is shown, item
 * events redraw the balance and mall refreshes set the list again, so the first-purchase tips
 * follow the recorded purchases.
 */
#include "game/mall/recharge/recharge_view.h"

#include "game/mall/mall_system.h"
#include "game/mall/store/store_widgets.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"

namespace Game {

void RechargeItem::UpdateViews(const RechargeItemData& pack) {
  name->SetText(pack.Desc);
  consumableText->SetText(YuanText(pack.Price));
  // A pack without a picture of its own shows the currency icon.
  if (pack.GoodsRes.empty()) {
    ShowCurrencyIcon(giftImage, MallType::LingYuMall);
  } else {
    LoadSpriteHelper::LoadSpriteByRes(giftImage, pack.GoodsResAtlas, pack.GoodsRes);
  }

  const bool isDoubled = GetModel<MallModel>().GetRechargeDictByPackageId(pack.PackageId) == 0;
  Tips->SetActive(isDoubled);
  Tips1->SetActive(isDoubled);
  TipsText->SetText("额外+{}", pack.Desc);

  // The handler copies the id and title, since it runs long after `pack` may be gone. Set replaces
  // the earlier handler, so a cell filled again does not also buy its former pack.
  const Action<> buy = [id = pack.PackageId, title = pack.Desc] {
    GetSystem<MallSystem>().BuyLingYuByRMB(id);
    Log::Info("==========购买{}============", title);
  };
  consumableBtn->onClick.Set(buy);
  bgBtn->onClick.Set(buy);
}

void RechargeView::OnShow() {
  ListenWhileShown<ItemTypeEvent>(&RechargeView::ShowLingYu);
  ListenWhileShown<MallRefreshEvent>(&RechargeView::RefreshUI);
  ShowCurrencyIcon(ui->ConsumablesImage, MallType::LingYuMall);
  ShowLingYu();
  RefreshUI();
}

void RechargeView::ShowLingYu() {
  ui->ConsumablesNumText->SetText(StaticHelper::ToShowNumber(ItemHelper::GetCountByFlag(ItemFlag::LingYu)));
}

void RechargeView::RefreshUI() {
  ui->GridView->SetItems<RechargeItem>(MallSystem::GetRechageItemDatas());
}

}  // namespace Game
