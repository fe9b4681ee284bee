/*
 * Shows one item with up to two buttons, one to convert it and one to use it or go where it is
 * used; the buttons read Param() when clicked, not when wired.
 */
#include "game/items/bag/item_bag_tip_view.h"

#include "game/items/bag/item_bag_system.h"
#include "game/items/bag/item_consumables_view.h"

namespace Game {

using cfg::item::JumpType;

void ItemBagTipView::OnCreate() {
  OnClick(ui->leftBtn, [this] {
    OpenView<ItemConsumablesView>(ItemConsumablesViewParam{.leftItem = Param().Item});
    Close();
  });
  OnClick(ui->rightBtn,
          [this] { GetSystem<ItemBagSystem>().GoToViewByJumpType(Param().Item->Cfg->JumpType, *Param().Item); });
}

void ItemBagTipView::OnShow() {
  const cfg::item::ItemCfg& item = *Param().Item->Cfg;
  ShowItemArt(item, ui->goodsBg, ui->goodsIcon, ui->fragmentMark);
  ui->nameText->SetText(ColoredName(item));
  ui->descText->SetText(item.Desc);

  // An ExChange2 id of 0 means there is nothing to convert into. Without that and without a jump
  // the whole row is hidden.
  const bool converts = item.ExChange2.Id != 0;
  const bool jumps = item.JumpType != JumpType::JumpToNU;
  ui->buttonRow->SetActive(converts || jumps);
  ui->leftBtn->SetActive(converts);
  ui->rightBtn->SetActive(jumps);
  ui->rightText->SetText(item.JumpType == JumpType::JumpToNUByUse ? "使用" : "前往");
}

}  // namespace Game
