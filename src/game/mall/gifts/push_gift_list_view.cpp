/*
 * Lists the pushed gifts, each with a countdown when gifts are timed. A row that runs out sends
 * the refresh event, on which the view asks for the packs again and refills the list.
 */
#include "game/mall/gifts/push_gift_list_view.h"

#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/mall/push/push_gift_system.h"
#include "game/state/static_helper.h"

namespace Game {

void PushGiftItem::UpdateViews(const MallItemData& pack) {
  const auto& row = ConfigManager::Tables().PushGift.Get(pack.Id);
  const bool isTimed = !PushGiftSystem::IsUntimed();
  Face->Show(pack, row.Desc);
  OnceMark->SetActive(isTimed && row.Param.at(0) == 1);
  TimeText->SetActive(isTimed);
  // Clears the expiry of a pack shown here before, so that an untimed one does not go on counting.
  expiry_.reset();
  if (!isTimed) return;
  expiry_ = GetModel<PushGiftModel>().PushGiftDataUnixTimeDict.GetOr(pack.Id);
  ShowTimeLeft();
}

void PushGiftItem::OnUpdate() {
  if (!expiry_) return;
  if (*expiry_ > TimeUtil::CurrentUnixTime()) return ShowTimeLeft();
  // Cleared before the event, so the next update does not send it again and a refill caused by it
  // can set a new expiry.
  expiry_.reset();
  SendEvent<RefreshPushGiftEvent>();
}

void PushGiftItem::ShowTimeLeft() {
  // Needs expiry_ to be set; a time already past shows as 0.
  const double left = std::max(*expiry_ - TimeUtil::CurrentUnixTime(), 0.0);
  TimeText->SetText(StaticHelper::SecondsToCD(Saturate<std::int64_t>(left), "后礼包消失"));
}

void PushGiftListView::OnShow() {
  ListenWhileShown<RefreshPushGiftEvent>(&PushGiftListView::RefreshUI);
  RefreshUI();
}

void PushGiftListView::RefreshUI() {
  ui->Gifts->SetItems<PushGiftItem>(GetSystem<PushGiftSystem>().GetGiftPacks());
}

}  // namespace Game
