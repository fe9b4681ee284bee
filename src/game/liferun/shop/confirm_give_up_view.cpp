/*
 * Turns a confirmed refusal into the story's give-up step and closes the shop with it; the close
 * button leaves the shop open.
 */
#include "game/liferun/shop/confirm_give_up_view.h"

#include "game/liferun/story/plot_manager.h"

namespace Game {

void ConfirmGiveUpView::OnCreate() {
  CloseOnClick(ui->buttonClose);
  OnClick(ui->buttonConfirm, &ConfirmGiveUpView::Confirm);
}

void ConfirmGiveUpView::OnShow() {
  isAnswered_ = false;
  if (!Param().text.empty()) ui->_dialogInfo->SetText(Param().text);
}

void ConfirmGiveUpView::Confirm() {
  // A repeated press must not lead the story on twice.
  if (std::exchange(isAnswered_, true)) return;
  PlotManager::Instance().CallBackDrawCardGiveupEvent(Param().idPlot);
  Close();
  CloseView<BuyItemView>();
}

}  // namespace Game
