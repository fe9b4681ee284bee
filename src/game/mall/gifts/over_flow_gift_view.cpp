/*
 * Pages through the overflow gifts and refills itself when they are refreshed. With none left it
 * closes ActivityMainView, the screen around it, rather than only itself.
 */
#include "game/mall/gifts/over_flow_gift_view.h"

#include "config/config_manager.h"
#include "game/mall/mall_screens.h"
#include "game/mall/mall_system.h"

namespace Game {

void OverFlowGiftView::OnShow() {
  ListenWhileShown<RefreshOverFlowGiftEvent>(&OverFlowGiftView::RefreshUI);
  RefreshUI();
}

void OverFlowGiftView::RefreshUI() {
  auto gifts = GetSystem<MallSystem>().GetMallDataList(MallType::OverFlowGift);
  if (!ui->Pager->Show(std::move(gifts), WhileAlive(&OverFlowGiftView::ShowPage))) CloseView<ActivityMainView>();
}

void OverFlowGiftView::ShowPage(const MallItemData& gift) {
  const auto& row = ConfigManager::Tables().OverflowGift.Get(gift.Id);
  ui->Face->Show(gift, row.OverDesc);
  // Placement comes from the gift's own row, so each page sets its figure anew.
  ui->Face->ShowFigure(row.SkRes, row.SkPos, row.SkScale);
}

}  // namespace Game
