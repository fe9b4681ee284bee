/*
 * Draws the slots and answers taps on them. A slot remembers the id that it shows, with 0 for
 * empty, and this decides whether the add sign may appear and whether a tap opens the item's
 * details or the bag. Soul places put a lock in front of this, which depends on the life's period.
 */
#include "game/liferun/screen/equipment_slot.h"

#include "config/config_manager.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/item_screens.h"
#include "game/items/souls/general_soul_model.h"
#include "game/liferun/battle/battle_system.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

const cfg::PeriodDefine* PeriodNeededFor(int idPlace) {
  const auto* row = ConfigManager::Tables().EquipUnLock.GetOrDefault(idPlace);
  return row ? PromotionCtrl::GetPeriodDefine(row->PeriodNeed) : nullptr;
}

}  // namespace

void OpenRunBag(int tab) {
  const auto& battle = GetSystem<BattleSystem>();
  // A battle that is still to be restored keeps the bag shut just as a running one does.
  if (battle.IsInBattle() || battle.IsNeedRestore()) {
    ShowAlert({.title = "提示", .content = "处于连续战斗中不可打开背包", .onlyOneButton = true});
  } else {
    OpenView<ItemBagView>(ItemBagViewParam::InRun(tab));
  }
}

void EquipmentSlot::Show(int itemId) {
  const cfg::item::ItemCfg* item = ConfigManager::Tables().Item.GetOrDefault(itemId);
  // An id without a row is kept as 0, so a tap never asks for its details.
  shownId_ = item ? itemId : 0;
  filled->SetActive(item != nullptr);
  if (item) ShowItemArt(*item, frame, icon);
  RefreshAddSign();
}

void EquipmentSlot::RefreshAddSign() {
  AddObj->SetActive(shownId_ == 0 && IsUnlocked() && GetSystem<ItemBagSystem>().TabStatusDict[itemType]);
}

void EquipmentSlot::OnClick() const {
  if (shownId_ != 0) {
    OpenDetail(shownId_);
  } else if (AddObj->IsActiveSelf()) {
    OpenRunBag(itemType);
  }
}

void EquipmentSlot::OpenDetail(int itemId) const {
  OpenView<TreasureDetailedView>(TreasureDetailedViewParam{.ID = itemId});
}

bool ItemMainSoulPlace::IsUnlocked() const {
  const cfg::PeriodDefine* needed = PeriodNeededFor(idPlace);
  const cfg::PeriodDefine* current = CurrentLife().PromotionCtrl.CurPeriodDefine();
  // If level 3 is needed, levels 3 and 4 both open the place. Without an unlock row or a current
  // period it stays locked.
  return needed && current && current->Lvl >= needed->Lvl;
}

void ItemMainSoulPlace::ShowPlaceUI() {
  goRootLock->SetActive(!IsUnlocked());
  RefreshAddSign();
}

void ItemMainSoulPlace::ShowSoul() {
  Show(soulId);
  const auto& souls = GetModel<GeneralSoulModel>();
  Num->SetText("{}", souls.getSoulLevel(soulId));
  stars->SetStars(std::min(souls.getSoulStarById(soulId), GeneralSoulModel::kMaxStar));
}

void ItemMainSoulPlace::OnClick() const {
  if (IsUnlocked()) return EquipmentSlot::OnClick();
  // Without a known period there is nothing to name, and the tap does nothing.
  if (const cfg::PeriodDefine* needed = PeriodNeededFor(idPlace)) ShowToast(fmt::format("到{}解锁", needed->Intro));
}

void ItemMainSoulPlace::OpenDetail(int itemId) const {
  OpenView<SoulDetailedView>(SoulDetailedViewParam{.ID = itemId, .iType = SoulDetailedViewParam::Equipped});
}

}  // namespace Game
