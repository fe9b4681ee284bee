/*
 * Shows the account's souls in a grid and starts the raising of all of them at once. Each refresh
 * asks GeneralSoulSystem for the categories again and narrows them to the selected tab, so the
 * view holds no copy that could go stale. A tab change, a SoulRefreshEvent and a return of focus
 * all lead to RefreshTab.
 */
#include "game/items/souls/general_soul_bag_view.h"

#include "game/mall/mall_screens.h"
#include "game/mall/mall_system.h"
#include "game/state/bag/item_helper.h"

namespace Game {

class SoulUpLevelView;

namespace {

void AskToRaiseAll() {
  ShowAlert({.title = "提示", .content = "是否需要将所有可升级的法宝升级？(不消耗万能碎片)", .btnConfirmCallback = [] {
               // Only the failure is told here, because UpAllLeve sends its own success message
               // along with the refresh event.
               if (!GetSystem<GeneralSoulSystem>().UpAllLeve()) ShowToast("暂无可升级的法宝");
             }});
}

void OpenBundles() {
  if (GetSystem<MallSystem>().GetMallDataList(MallType::ItemBundle, cfg::BundleType::Weapon).empty()) {
    return ShowToast("礼包已经售罄啦，道友敬请期待新的礼包上架");
  }
  OpenView<BundleView>(BundleViewParam{.BundleType = cfg::BundleType::Weapon});
}

// The home screen's red dots are checked again on this event.
void AnnounceItems() {
  SendEvent(ItemTypeEvent{});
}

}  // namespace

void SoulItem::UpdateViews(const SoulItemData& data) {
  const GeneralSoulSystem& souls = GetSystem<GeneralSoulSystem>();
  const SoulViewParam param{.SoulID = data.SoulID};
  const SoulBaseCfg& soul = param.Soul();
  ShowItemArt(*soul.ItemID_Ref, heroBg, heroIcon);
  name->SetText(ColoredName(*soul.ItemID_Ref));
  levelLabel->SetText("{}级", data.Level);
  progress->Show(soul);
  // A reached level of 0 means that the held fragments do not pay for even one level, so the mark
  // is hidden.
  upLevelCan->SetActive(souls.GetCanUpMaxLevel(soul.PieceID, data.Level).level > 0);
  // The parameter is captured by value, as the click comes after the reference to data may have
  // ended.
  GetComponent<Button>()->onClick.Set([param] { OpenView<SoulUpLevelView>(param); });
}

void GeneralSoulBagView::OnCreate() {
  OnClick(ui->upAllBtn, [] { AskToRaiseAll(); });
  OnClick(ui->BundleButton, [] { OpenBundles(); });
  ui->TabContent->onSelect.Add(WhileAlive([this] {
    RefreshTab();
    // Only a tab change sets the offset back to the top; the other refreshes do not touch it here.
    ui->GridView->GetScrollView()->SetOffset(Axis::Vertical, 0);
  }));
}

void GeneralSoulBagView::OnShow() {
  ListenWhileShown<SoulRefreshEvent>(&GeneralSoulBagView::RefreshTab);
  ui->TabContent->Select(0);
}

// The bundle store above it may have brought fragments.
void GeneralSoulBagView::OnFocus() {
  RefreshTab();
  AnnounceItems();
}

void GeneralSoulBagView::OnClose() {
  AnnounceItems();
}

// The first tab has every category, and each of the others has one.
void GeneralSoulBagView::RefreshTab() {
  std::vector<CategoryTreasureModel> categories = GetSystem<GeneralSoulSystem>().GetCategoryModel();
  // Tab 2 shows categories.at(1), so the tabs must stand in the order of GetCategoryModel, after
  // the one for everything.
  if (const int tab = ui->TabContent->Selected(); tab > 0) categories = {categories.at(tab - 1)};
  ui->GridView->SetCategories<SoulItem>(categories);
}

}  // namespace Game
