/*
 * Draws a node's cell with its level and lines, and runs the button that exchanges an item one
 * piece at a time. UseOne makes the exchange at once; only the display differs between a tap and a
 * hold, and both end in ShowUse.
 */
#include "game/companions/talent_tree/talent_cells.h"

#include "game/companions/talent_tree/talent_node_view.h"
#include "game/state/bag/item_helper.h"
#include "storage/storage_manager.h"

namespace Game {

void ItemTalentNode::Show(TalentNode* node, std::string_view tabPath) {
  content->SetActive(node != nullptr);
  if (!node) return;
  const cfg::TalentTreeCfg& row = node->Row();
  RedPoint->HandAddRegister(RedDotConst::TalentNodePath(tabPath, row.Name));
  nameText->SetText(row.Name);
  ShowTalentIcon(icon, row);
  icon->SetGrey(!node->IsActive());
  lvlInfo->SetActive(node->IsActive());
  lvlText->SetText("{}/{}", node->Lvl(), row.MaxLvl);
  maxEffect->SetActive(node->IsActive() && node->IsMaxLvl());
  ShowLinks(*node);
  // The click keeps a raw pointer to a node that TalentTreeSystem owns. A reset changes the node
  // in place, so the pointer stays good.
  button->onClick.Set([node] { OpenView<TalentNodeView>(TalentNodeViewParam{.talentNode = node}); });
}

void ItemTalentNode::ShowLinks(const TalentNode& node) {
  for (size_t piece = 0; piece < std::min(litLinks.size(), darkLinks.size()); ++piece) {
    // Pieces count from 0 and directions from 1, so piece 2, down, looks for dir 3. Without such a
    // link both the lit and the dark line go off.
    const auto link = std::ranges::find(node.Links(), static_cast<int>(piece) + 1, &TalentNodeLink::dir);
    const bool exists = link != node.Links().end();
    litLinks[piece]->SetActive(exists && link->isActive);
    darkLinks[piece]->SetActive(exists && !link->isActive);
  }
}

void TalentElixirButton::Show(const Item& item, Action<> onUsedUp) {
  // Keeps the ID and not the item, as the count is asked for again after each use.
  itemID_ = item.ID;
  onUsedUp_ = std::move(onUsedUp);
  nameText->SetText(ColoredName(*item.Cfg));
  ShowItemArt(*item.Cfg, frame, icon);
  ItemCountText->SetText("{}", item.LeftNum);
  expText->SetText("+{}", item.Cfg->ExChange.Num);
  button->use = {this, &TalentElixirButton::UseOne};
}

bool TalentElixirButton::UseOne(bool isSave) {
  if (!ItemHelper::ExChangeItem(itemID_, 1, isSave)) return false;
  const int left = ItemHelper::GetCount(itemID_);
  // A tap is shown once it is on the disk; a hold shows each use as it goes, and is saved at its end.
  if (isSave) {
    std::move(ShowUseOnceKept(left)).Start(WatchLife());
  } else {
    ShowUse(left, false);
  }
  return left > 0;
}

void TalentElixirButton::ShowUse(int left, bool isTap) {
  // An effect still playing is not started again, so quick uses in a hold share one run.
  if (!skeletonEff->IsActiveSelf()) skeletonEff->PlayOnceAndHide(isTap ? "danji" : "lianji");
  ItemCountText->SetText("{}", left);
  if (left == 0) onUsedUp_();
}

// The count comes by value, so the text shows what was left right after this tap, whatever happens
// during the wait.
Routine TalentElixirButton::ShowUseOnceKept(int left) {
  co_await StorageManager::Keep();
  ShowUse(left, true);
}

}  // namespace Game
