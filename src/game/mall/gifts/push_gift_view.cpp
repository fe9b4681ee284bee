/*
 * Fills the pop-up from its parameter and the gift's table row, and closes it when a
 * RefreshPushGiftEvent arrives while it is shown.
 */
#include "game/mall/gifts/push_gift_view.h"

#include "config/config_manager.h"
#include "game/mall/mall_events.h"

namespace Game {

void PushGiftView::OnShow() {
  ListenWhileShown<RefreshPushGiftEvent>([this] { Close(); });
  if (!TryParam()) return;
  const auto& row = ConfigManager::Tables().PushGift.Get(Param().Data.Id);
  ui->Face->Show(Param().Data, row.Desc);
  ui->Face->ShowFigure(row.ResSk, row.SkPos, row.SkScale);
  ui->OnceMark->SetActive(row.Param.at(0) == 1);
}

}  // namespace Game
