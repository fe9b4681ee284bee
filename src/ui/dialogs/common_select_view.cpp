/*
 * Fills the dialog from its param on each show, while the buttons are bound once.
 */
#include "ui/dialogs/common_select_view.h"

namespace Tavix {

// The labels must be read here, before OnShow first overwrites the template's texts. The handlers
// look up the param when clicked, not now.
void CommonSelectView::OnCreate() {
  sureLabel_ = DefaultLabel(ui->SureText);
  cancelLabel_ = DefaultLabel(ui->CloseText);
  OnClick(ui->buttonSure, [this] { Answer(Param().ActionSure); });
  OnClick(ui->buttonClose, [this] { Answer(Param().ActionCancel); });
}

void CommonSelectView::OnShow() {
  const CommonSelectViewParam& param = Param();
  ui->textContent->SetText(param.Content);
  sureLabel_.Show(param.SureText);
  cancelLabel_.Show(param.CancelText);
  ui->SureImage->SetActive(param.BtnImage != nullptr);
  ui->SureImage->SetSprite(param.BtnImage);
}

void CommonSelectView::Answer(Action<> action) {
  action();
  Close();
}

}  // namespace Tavix
