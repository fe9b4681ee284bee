/*
 * Draws one talent tree at a time and spends the items that feed it. The selected tab picks a row
 * of a constant table, and the title, experience, grid, red dots and item sheet are all looked up
 * through that row. Choosing a tab redraws them together, a level change redraws the grid, and a
 * change of item counts redraws the experience. After a bulk use the sheet is drawn again only
 * once storage has kept the result.
 */
#include "game/companions/talent_tree/talent_tree_view.h"

#include "config/config_manager.h"
#include "game/companions/talent_tree/talent_cells.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/mall/mall_screens.h"
#include "game/mall/mall_system.h"
#include "game/state/bag/item_helper.h"
#include "storage/storage_manager.h"

namespace Game {

struct TalentTreeInfo {
  std::string_view itemFalgName;  // of its experience
  std::string_view titleName;
  cfg::TalentTreeType type;
  std::string_view chileSign;  // of the items that give its experience
  std::string_view redDotPath;
};

namespace {

using enum cfg::TalentTreeType;

// In the order of the tabs.
constexpr TalentTreeInfo kTrees[] = {
    {"treeGFExp", "功法天赋", GFTREE, "GF", RedDotConst::TalentGFPointPath},
    {"treeZFExp", "阵法天赋", ZFTREE, "ZF", RedDotConst::TalentZFPointPath},
    {"treeFLExp", "符箓天赋", FLTREE, "FL", RedDotConst::TalentFLPointPath},
    {"treeDYExp", "丹药天赋", DYTREE, "DY", RedDotConst::TalentDYPointPath},
};

// The Type of the items that give experience, in the home bag.
constexpr int kElixirItemType = 3;

void OpenTalentBundles() {
  // With nothing on sale a toast answers, in place of a view that would open empty.
  if (GetSystem<MallSystem>().GetMallDataList(MallType::ItemBundle, cfg::BundleType::Talent).empty()) {
    return ShowToast("礼包已经售罄啦，道友敬请期待新的礼包上架");
  }
  OpenView<BundleView>(BundleViewParam{.BundleType = cfg::BundleType::Talent});
}

}  // namespace

void TalentTreeView::OnCreate() {
  // Tree() is read at the click and not here, so the reset applies to the tab selected at that
  // moment.
  OnClick(ui->resetBtn, [this] { GetSystem<TalentTreeSystem>().Reset(Tree().type); });
  OnClick(ui->goodsBtn, &TalentTreeView::ShowElixirs);
  OnClick(ui->exitButton, [this] { ui->elixirSheet->SetActive(false); });
  OnClick(ui->OneKeyBtn, &TalentTreeView::UseAllElixirs);
  OnClick(ui->BundleButton, &OpenTalentBundles);
  ui->TabContent->onSelect.Add(WhileAlive(&TalentTreeView::ShowTree));
}

void TalentTreeView::OnShow() {
  GetSystem<TalentTreeSystem>().TalentUpdate.Register(WhileShown(&TalentTreeView::ShowGrid));
  ListenForCounts<ItemTypeEvent>(&TalentTreeView::ShowExperience);
  // The sheet is hidden before a tab is selected, so ShowTree finds it closed and does not fill
  // it.
  ui->elixirSheet->SetActive(false);
  // The tab is the type's value less one, so a value of 2 opens the second tab. Without a
  // parameter the first opens, and the clamp below keeps any other value inside the table.
  const int tab = TryParam() ? static_cast<int>(Param().type) - 1 : 0;
  ui->TabContent->Select(std::clamp(tab, 0, static_cast<int>(std::size(kTrees)) - 1));
}

const TalentTreeInfo& TalentTreeView::Tree() const {
  return kTrees[ui->TabContent->Selected()];
}

void TalentTreeView::ShowTree() {
  ui->titleText->SetText(Tree().titleName);
  ui->GoodRedPoint->HandAddRegister(RedDotConst::TalentItemsPath(Tree().redDotPath));
  // A flag that no item row carries leaves the icon as it was.
  if (const auto* experience = ConfigManager::Tables().Item.FindBy(&cfg::item::ItemCfg::Flag, Tree().itemFalgName)) {
    ShowItemArt(*experience, nullptr, ui->consumIcon);
  }
  ShowExperience();
  ShowGrid();
  // The sheet lists the items of one tree, so an open one has to follow the tab.
  if (ui->elixirSheet->IsActiveSelf()) ShowElixirs();
}

void TalentTreeView::ShowGrid() {
  // The list holds null where a position has no node, so the cell must accept a null pointer.
  ui->GridView->SetItems<ItemTalentNode>(
      GetSystem<TalentTreeSystem>().GetTalentNodeShowListByType(Tree().type),
      [path = Tree().redDotPath](ItemTalentNode& cell, TalentNode* node) { cell.Show(node, path); });
}

void TalentTreeView::ShowExperience() {
  ui->consumText->SetText("{}", ItemHelper::GetCountByFlag(Tree().itemFalgName));
}

std::vector<const Item*> TalentTreeView::Elixirs() const {
  auto items = ItemHelper::GetItemListByTypeAndChildName(kElixirItemType, Tree().chileSign, OutsideBag);
  std::erase_if(items, [](const Item* item) { return item->LeftNum <= 0; });
  // The stable sort keeps equal qualities in their former order: 2, 5, 2 becomes 5, 2, 2 with the
  // first 2 still ahead of the other.
  std::ranges::stable_sort(items, std::greater(), [](const Item* item) { return item->Cfg->Quality; });
  return items;
}

void TalentTreeView::ShowElixirs() {
  ui->elixirSheet->SetActive(true);
  ui->elixirScrollView->SetItems<TalentElixirButton>(Elixirs(), [this](TalentElixirButton& cell, const Item* item) {
    cell.Show(*item, {this, &TalentTreeView::ShowElixirs});
  });
}

void TalentTreeView::UseAllElixirs() {
  // When nothing could be used, the sheet is just refreshed, without the toast or the wait for
  // storage.
  if (!GetSystem<TalentTreeSystem>().OneKeyUseItem(Elixirs())) return ShowElixirs();
  StartWhileShown(ShowUsedOnceKept());
}

// The elixirs spent and the experience they gave are on the disk before the sheet shows them.
Routine TalentTreeView::ShowUsedOnceKept() {
  co_await StorageManager::Keep();
  ShowToast("使用道具成功");
  ShowElixirs();
}

}  // namespace Game
