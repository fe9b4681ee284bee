/*
 * Shows a single item and carries out its equip and sell buttons. OnShow looks the item up and
 * keeps it in item_, which the button handlers read, so they depend on it having run. Techniques
 * and formations are equipped straight from the bag, while a talisman may first raise a question
 * that outlives this view. Selling reports the change through events.
 */
#include "game/items/kinds/treasure_detailed_view.h"

#include "config/config_manager.h"
#include "game/companions/companion_events.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/talismans/fu_lu_system.h"
#include "game/liferun/screen/main_view.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

constexpr int kTalismanSlot = 0;

// No member, as the question about replacing is answered after the detail screen has gone.
void EquipTalisman(int id) {
  // Fetched when the answer comes, because the run screen may have closed while the question was
  // open.
  const Handle<MainView> runScreen = GetSingletonView<MainView>();
  if (!runScreen) return;
  runScreen->setPropItem(id, kTalismanSlot);
  ShowToast("符箓装备成功");
  GetSystem<FuLuSystem>().AddFuLu(id, kTalismanSlot);
  SendEvent(BagRefreshEvent{});
}

}  // namespace

void TreasureDetailedView::OnCreate() {
  OnClick(ui->SellBtn, &TreasureDetailedView::Sell);
  OnClick(ui->EquipBtn, &TreasureDetailedView::Equip);
}

void TreasureDetailedView::OnShow() {
  item_ = &ConfigManager::Tables().Item.Get(Param().ID);
  const ItemKindSystem* kind = ItemKindSystem::OfType(item_->Type);
  // A type without a system, or an id without a row, shows an empty row and not an error.
  const ItemKindRow row = kind ? kind->FindRow(item_->ID).value_or(ItemKindRow()) : ItemKindRow();
  // Outside the bag these two are only looked at.
  const bool isPreview = !IsInBag() && (item_->Type == ItemType::Talisman || item_->Type == ItemType::Elixir);

  ui->ShowItem(*item_, isPreview ? std::span<const int>() : row.FetterIdList);
  ui->AttrText->SetText(kind ? StaticHelper::GetAttrStr(row.AddAttr, kind->Model().AttrsCtrl, item_->Type) : "");

  // An item whose price has Id 0 cannot be sold, so its price and sell button are hidden together.
  const bool canSell = !isPreview && item_->BuyPrice.Id != 0;
  ui->SellPrice->SetText("{}", item_->BuyPrice.Num);
  ui->PriceRow->SetActive(canSell);
  ui->SellBtn->SetActive(canSell);
  ui->EquipBtn->SetActive(IsInBag());
  ui->ButtonRow->SetActive(canSell || IsInBag());
}

void TreasureDetailedView::Equip() {
  if (!IsViewOpen<MainView>()) return;
  if (item_->Type == ItemType::Technique) EquipFromBag("功法");
  if (item_->Type == ItemType::Formation) EquipFromBag("阵法");
  if (item_->Type == ItemType::Talisman) OfferTalisman();
}

void TreasureDetailedView::EquipFromBag(std::string_view noun) {
  // The type must be one that OfType knows, as the result is dereferenced unchecked. Equip passes
  // only techniques and formations.
  const ItemKindSystem& kind = *ItemKindSystem::OfType(item_->Type);
  // A full bar is reported before a duplicate, so with both true the player reads only about the
  // bar.
  if (kind.Model().FirstFreeSlot() == kNoSlot) return ShowToast(fmt::format("{}栏已满，无法装备", noun));
  if (kind.IsEquipped(item_->ID)) return ShowToast(fmt::format("不可装备相同{}", noun));
  GetSingletonView<MainView>()->GetByPlotGains(item_->ID);
  ShowToast(fmt::format("{}装备成功", noun));
  // The bag gives up its copy only after both refusals above have been passed.
  GetSystem<ItemBagSystem>().RemoveBagById(item_->ID);
  Close();
}

void TreasureDetailedView::OfferTalisman() {
  // Copied so that the confirm callback needs neither this view nor item_, since the view closes
  // below while the question is still open.
  const int id = item_->ID;
  if (GetSystem<FuLuSystem>().checkHasFuLu(id)) {
    ShowToast("已经装备该符箓了");
  } else if (GetModel<FuLuModel>().IsHasFuLu()) {
    ShowAlert({.title = "提示",
               .content = "已装备符箓是否进行替换？\n(当前装备符箓将进入行囊)",
               .btnConfirmCallback = [id] { EquipTalisman(id); }});
  } else {
    EquipTalisman(id);
  }
  Close();
}

void TreasureDetailedView::Sell() {
  const int id = item_->ID;
  if (IsInBag()) {
    GetSystem<ItemBagSystem>().SellStone(id);
    GetSystem<ItemBagSystem>().RemoveBagById(id);
  }
  // An equipped talisman lies in the bag too, so it also leaves its slot when it is sold from there.
  if (!IsInBag() || item_->Type == ItemType::Talisman) {
    const ItemKindSystem* kind = ItemKindSystem::OfType(item_->Type);
    // The event carries the slot that the item holds at this moment, or kNoSlot when it holds
    // none.
    SendEvent(TreasureDetailedEvent{id, kind ? kind->Model().SlotOf(id) : kNoSlot});
  }
  SendEvent(SellItem{id});
  Close();
  // Sent last, when the item has already left the bag.
  SendEvent(BagRefreshEvent{});
}

}  // namespace Game
