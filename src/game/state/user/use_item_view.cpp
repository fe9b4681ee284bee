/*
 * Asks whether an item may be spent and reports only a yes, through the callback in its
 * parameters. It spends nothing itself.
 */
#include "game/state/user/use_item_view.h"

#include "game/state/bag/item_helper.h"
#include "game/state/user/user_model.h"

namespace Game {

void UseItemView::OnCreate() {
  OnClick(ui->confirmButton, &UseItemView::Confirm);
  CloseOnClick(ui->cancelButton);
}

void UseItemView::OnShow() {
  ui->titleText->SetText(Param().title);
  ui->contentText->SetText(Param().content);
  ui->item->Show(Param().itemId);
  ui->ownedText->SetText("拥有：{}", ItemHelper::GetCount(Param().itemId));
  ui->autoUseToggle->SetIsOn(GetModel<UserModel>().AutoSkipAd);
}

void UseItemView::Confirm() {
  UserModel& user = GetModel<UserModel>();
  // Written in both directions, but only on confirming: cancelling leaves the stored choice as it
  // was.
  user.AutoSkipAd = ui->autoUseToggle->IsOn();
  user.SaveData();
  // Copied out before Close, so that the call below does not depend on the parameters of a closed
  // view.
  const Action<> onConfirm = Param().onConfirm;
  Close();
  onConfirm();
}

}  // namespace Game
