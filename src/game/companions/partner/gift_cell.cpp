/*
 * Shows one gift and gives it when the button asks. Give passes the gift to PartnerSystem and
 * answers whether any are left, and ShowGiven then updates the count, plays the hearts and calls
 * onGiven_. A tap waits for the save before it is shown, while a gift of a hold is shown at once.
 */
#include "game/companions/partner/gift_cell.h"

#include "config/config_manager.h"
#include "game/state/bag/item_helper.h"
#include "storage/storage_manager.h"

namespace Game {

void Flutter(Handle<SkeletonGraphic> effect) {
  // Gifts of a hold can follow faster than the animation ends; the running one is left to finish.
  if (!effect->IsActiveSelf()) effect->PlayOnceAndHide();
}

void GiftItemHolder::Fill(const GiftData& gift, Action<bool> onGiven) {
  const cfg::item::ItemGiftCfg& row = ConfigManager::Tables().Gift.Get(gift.giftID);
  itemID_ = gift.giftID;
  onGiven_ = std::move(onGiven);
  ShowItemArt(*row.ItemID_Ref, giftBG, giftIcon);
  giftName->SetText(row.ItemID_Ref->Name);
  giftNum->SetText("{}", ItemHelper::GetCount(itemID_));
  giftFavorability->SetText("+{}", row.AddFavorability);
  doubleTag->SetActive(gift.isDouble);
  hearts->SetActive(false);
  button->use = {this, &GiftItemHolder::Give};
}

bool GiftItemHolder::Give(bool isSave) {
  PartnerSystem& partners = GetSystem<PartnerSystem>();
  // The toast only informs. Whether the gift is taken is decided by GiveGift's answer below.
  if (partners.IsFavorabilityFull()) ShowToast("当前已达到最大好感");
  if (!partners.GiveGift(itemID_, isSave)) return false;

  const int left = ItemHelper::GetCount(itemID_);
  if (left == 0) ItemHelper::RemoveItem(ItemHelper::GetItem(itemID_));
  // A tap is shown once it is on the disk, as its favour is.
  if (isSave) {
    // The count is passed along, so the text shows what was left after this very tap.
    std::move(ShowGivenOnceKept(left)).Start(WatchLife());
  } else {
    ShowGiven(left, true);
  }
  return left > 0;
}

void GiftItemHolder::ShowGiven(int left, bool isHeld) {
  giftNum->SetText("{}", left);
  Flutter(hearts);
  onGiven_(isHeld);  // It may give this cell another gift.
}

Routine GiftItemHolder::ShowGivenOnceKept(int left) {
  co_await StorageManager::Keep();
  ShowGiven(left, false);
}

}  // namespace Game
