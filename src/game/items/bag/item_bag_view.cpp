/*
 * Lists the home bag or the life's bag by tab, with the currency that belongs to it. Selecting a
 * tab fills the grid through RefreshTab and scrolls to the top, while a BagRefreshEvent fills it
 * again and leaves the scroll alone. Converting runs from the button through the alert to
 * OneKeyChangeJiFen.
 */
#include "game/items/bag/item_bag_view.h"

#include "game/items/bag/item_bag_system.h"
#include "game/items/bag/item_bag_tip_view.h"
#include "game/items/talismans/fu_lu_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

// Items of the home bag get the tip; the others go to the soul or the treasure details, by their
// Type.
void OpenDetails(const Item* item) {
  if (item->Cfg->BagType == OutsideBag) {
    OpenView<ItemBagTipView>(ItemBagTipViewParam{.Item = item});
  } else if (item->Cfg->Type == ItemType::Soul) {
    OpenView<SoulDetailedView>(SoulDetailedViewParam{.ID = item->ID, .iType = SoulDetailedViewParam::InBag});
  } else {
    OpenView<TreasureDetailedView>(
        TreasureDetailedViewParam{.ID = item->ID, .iType = TreasureDetailedViewParam::InBag});
  }
}

void ConvertTab(int tab) {
  if (GetSystem<ItemBagSystem>().OneKeyChangeJiFen(tab) == 0) ShowToast("当前页签无可转化的物品");
}

void AskToConvert(int tab) {
  // The tab is captured by value, so confirming converts the tab that was asked about.
  ShowAlert({.title = "提示",
             .content = tab == ItemType::Soul ? "是否一键转化背包内所有<color='#E58908'>已满级</color>的法宝碎片?\n"
                                                "(转化后<color='#E58908'>无法返还</color>请谨慎选择)"
                                              : "是否将该页面内所有可转化物品转化?",
             .btnConfirmCallback = [tab] { ConvertTab(tab); }});
}

}  // namespace

void BagCellHolder::UpdateViews(const Item* item) {
  goods->Show(item->ID, fmt::format("X{}", item->LeftNum));
  // Set replaces the handler, so a cell used again opens only its present item.
  goods->button->onClick.Set([item] { OpenDetails(item); });
  rootStarObj->SetActive(item->Cfg->BagType == InsideBag && item->Cfg->Type == ItemType::Soul);
  equippedMark->SetActive(GetSystem<FuLuSystem>().checkHasFuLu(item->ID));
}

void ItemBagView::OnCreate() {
  OnClick(ui->ChangeBtn, [this] { AskToConvert(ui->TabContent->Selected()); });
  ui->TabContent->onSelect.Add(WhileAlive([this] {
    RefreshTab();
    ui->GridView->GetScrollView()->SetOffset(Axis::Vertical, 0);
  }));
}

void ItemBagView::OnShow() {
  ListenWhileShown<BagRefreshEvent>(&ItemBagView::RefreshTab);
  // The currencies that an outcome gives are drawn once it is on the disk.
  const auto showCurrency = WhileShown(CountsWhileShown(&ItemBagView::ShowCurrency));
  ItemHelper::RegisterOnValueChanged(ItemFlag::JiFen, showCurrency);
  CurrentLife().RefreshStone.Add(showCurrency);
  if (const Item* currency = ItemHelper::GetItemByFlag(IsHomeBag() ? ItemFlag::JiFen : ItemFlag::Money)) {
    ShowItemArt(*currency->Cfg, nullptr, ui->ConsumablesImage);
  }
  ShowCurrency();

  for (size_t i = 0; const Handle<Tab>& tab : ui->TabContent->Tabs()) tab->label->SetText(Param().TabTexts.at(i++));
  // Comes after the listeners and the labels, since selecting is what fills the grid.
  ui->TabContent->Select(Param().iTab);
}

void ItemBagView::ShowCurrency() const {
  ui->ConsumablesText->SetText("{}", IsHomeBag() ? ItemHelper::GetCountByFlag(ItemFlag::JiFen) : CurrentLife().Stone());
}

void ItemBagView::RefreshTab() const {
  const int tab = ui->TabContent->Selected();
  ui->ChangeBtn->SetActive(IsHomeBag() && tab != ItemBagSystem::kAllTabs);
  // TabTexts starts with the name of the tab for everything. With tab 0 the names start at index
  // 1, one for each category; with tab 3 they start at index 3, so that its own name comes first.
  const auto names = std::span(Param().TabTexts).subspan(std::max(1, tab));
  ui->GridView->SetCategories<BagCellHolder>(
      GetSystem<ItemBagSystem>().GetBagItemCategories(tab, Param().iType, names));
}

}  // namespace Game
