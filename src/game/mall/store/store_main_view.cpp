/*
 * Hosts the store's pages: a tab picks a store, the currency bar is adjusted to it, and the
 * matching page opens as a subview. The current store is kept in store_, which also tells a real
 * change of tab from a repeated one. The bundle offer follows the first page that finishes
 * opening.
 */
#include "game/mall/store/store_main_view.h"

#include "game/mall/mall_system.h"
#include "game/mall/store/mall_view.h"
#include "game/mall/store/store_widgets.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

// The last one takes real money.
constexpr MallType kStoreOfTab[] = {MallType::CollectMall, MallType::LingYuMall, MallType::LimitedMall};

}  // namespace

void StoreMainView::OnCreate() {
  ui->TabContent->onSelect.Add(WhileAlive(&StoreMainView::OnTabClick));
  OnClick(ui->ConsumablesAddBtn, [] { OpenView<RechargeView>(); });
  OnClick(ui->ConsumablesBtn, &StoreMainView::ShowCurrencyTip);
}

void StoreMainView::OnShow() {
  ui->TabContent->Tabs().back()->SetActive(StaticHelper::IsPay());
  // With payment on there are 3 tabs, otherwise 2, so a request for tab 2 then falls back to tab
  // 0.
  const int tabCount = static_cast<int>(std::size(kStoreOfTab)) - (StaticHelper::IsPay() ? 0 : 1);
  const int tab = TryParam() ? Param().TabType : 0;
  // Matches no tab, so the selection below counts as a change and opens its page even when the
  // view is shown again on the same tab.
  store_ = MallType::NU;
  ui->TabContent->Select(tab >= 0 && tab < tabCount ? tab : 0);
  ListenWhileShown<ItemTypeEvent>(&StoreMainView::ShowCurrency);
}

Task<> StoreMainView::OnTabClick(int tab) {
  // The new store is recorded before the page loads, so a second tap on the same tab in the
  // meantime ends here.
  if (std::exchange(store_, kStoreOfTab[tab]) == kStoreOfTab[tab]) co_return;
  ShowCurrency();
  if (store_ == MallType::LimitedMall) {
    co_await OpenSubview<LimitedMallView>({this, ui->Content}, LimitedMallViewParam{});
  } else {
    co_await OpenSubview<MallView>({this, ui->Content}, MallViewParam{.mallType = store_});
  }
  // The store may have been closed while the page was opening. In that case the flag stays unset
  // and the offer is still to come.
  if (IsOpen() && !std::exchange(hasShownBundle_, true)) GetSystem<MallSystem>().OpenBundleView();
}

void StoreMainView::ShowCurrency() {
  const std::string_view currency = MallSystem::CurrencyOf(store_);
  ui->Consumables->SetActive(!currency.empty());
  // Only LingYu can be topped up from here, and only where payment is on.
  ui->ConsumablesAddBtn->SetActive(store_ == MallType::LingYuMall && StaticHelper::IsPay());
  ui->ConsumablesText->SetText(StaticHelper::ToShowNumber(ItemHelper::GetCountByFlag(currency)));
  ShowCurrencyIcon(ui->ConsumablesImage, store_);
}

void StoreMainView::ShowCurrencyTip() const {
  if (const Item* currency = ItemHelper::GetItemByFlag(MallSystem::CurrencyOf(store_))) ShowItemTip(currency->ID);
}

void StoreMainView::ChangeAppearanceInMiniGame() {
  constexpr float kBarHeight = 120;
  ui->MainPanel->Transform().SetOffsets({}, {0, -kBarHeight});
}

}  // namespace Game
