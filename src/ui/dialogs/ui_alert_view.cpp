/*
 * Fills the alert from its param and binds its buttons on each show, since their actions come with
 * the param.
 */
#include "ui/dialogs/ui_alert_view.h"

namespace Tavix {

void UIAlertView::OnShow() {
  const UIAlertViewParam& param = Param();
  ShowTitle(*ui->txtTitle, param.title);
  ui->txtContent->SetText(param.content);
  ui->txtBtnConfirm->SetText(param.btnConfirmText);
  ui->txtBtnCancel->SetText(param.btnCancelText);
  ui->btnClose->SetActive(param.showCloseButton);
  ui->btnCancel->SetActive(!param.onlyOneButton);
  // The mask is looked up by name, and a view without one skips this.
  if (const Handle<SceneObject> mask = ViewObject()->Find(kMaskName)) {
    mask->GetComponent<Button>()->SetInteractable(param.maskInteractable);
  }

  AnswerOnClick(ui->btnClose, nullptr);
  AnswerOnClick(ui->btnConfirm, param.btnConfirmCallback);
  AnswerOnClick(ui->btnCancel, param.btnCancelCallback);
}

void UIAlertView::AnswerOnClick(Handle<Button> button, Action<> action) {
  OnClick(button, [this, button, action] {
    // Cleared first, so a second tap on this button while the alert closes can't run the action
    // again.
    button->onClick.Clear();
    Close();
    action();
  });
}

}  // namespace Tavix
