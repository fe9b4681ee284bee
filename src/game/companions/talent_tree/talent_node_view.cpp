/*
 * Shows one talent node and raises it in place. OnShow draws what stays the same at all levels;
 * ShowLevel draws the rest and runs again after each upgrade.
 */
#include "game/companions/talent_tree/talent_node_view.h"

#include "game/state/bag/item_helper.h"
#include "ui/audio/audio_manager.h"

namespace Game {

void ShowTalentIcon(Handle<Image> icon, const cfg::TalentTreeCfg& node) {
  LoadSpriteHelper::LoadSpriteByRes(icon, "TalentTreeAtlas", node.IconName);
}

void TalentNodeView::OnShow() {
  const cfg::TalentTreeCfg& row = Param().talentNode->Row();
  // Both effects start hidden and appear only when an upgrade plays them.
  ui->btnSkeleton->SetActive(false);
  ui->iconSkeleton->SetActive(false);
  ui->nameText->SetText(row.Name);
  ui->gradeText->SetText(row.Grade);
  ShowTalentIcon(ui->icon, row);
  ShowLevel();
}

void TalentNodeView::ShowLevel() {
  const TalentNode& node = *Param().talentNode;
  const cfg::TalentTreeUpgradeCfg* next = node.NextLvlCfg();
  // Says nothing about the cost: a shortage leaves the node open and only turns the number red.
  const bool isOpen = next && node.IsFitPreCondition();
  ui->lvlText->SetText(node.IsActive() ? fmt::format("{}/{}", node.Lvl(), node.Row().MaxLvl) : "0");
  ui->descText->SetText("<color=#A89A80>属性：</color>{}", node.Cfg() ? node.Cfg()->Desc : "");

  ui->infoText->SetActive(!isOpen);
  ui->infoText->SetText(next ? "<color=#FF0000>前置条件未满足</color>" : "<color=#A89A80>已达到最大等级</color>");
  // A learned node with unmet conditions shows the next level along with the message. An unlearned
  // one in that state shows the message alone, as does a node at its maximum.
  ui->objNextParent->SetActive(isOpen || (next && node.IsActive()));
  if (!next) return;
  // While the node is not learned, Cfg() is already the row of level 1, so this line would repeat
  // the description above.
  ui->nextDescText->SetActive(node.IsActive());
  ui->nextDescText->SetText("<color=#A89A80>下一级：</color>{}", next->Desc);
  ui->btnText->SetText(node.IsActive() ? "升级" : "解锁");
  ShowCost(next->UpgradeCost);
}

void TalentNodeView::ShowCost(const cfg::item::Simple& cost) {
  constexpr Color kShort{1, 0, 0, 1};
  // An item without a config leaves the icon as it was, but the number is still shown.
  if (const cfg::item::ItemCfg* item = ItemHelper::GetItemCfg(cost.Id)) ShowItemArt(*item, nullptr, ui->costIcon);
  ui->costNum->SetText("{}", cost.Num);
  ui->costNum->SetColor(ItemHelper::IsEnough(cost.Id, cost.Num) ? Color::White() : kShort);
}

void TalentNodeView::Upgrade() {
  if (!Param().talentNode->Upgrade()) return ShowToast("经验不足");
  ShowLevel();
  ui->btnSkeleton->PlayOnceAndHide("animation");
  ui->iconSkeleton->PlayOnceAndHide("animation");
  PlaySound("SFX/General Up.mp3");
}

}  // namespace Game
