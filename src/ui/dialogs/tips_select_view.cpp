/*
 * Keeps the callbacks of the latest param in members, which the buttons, bound once, read when
 * clicked.
 */
#include "ui/dialogs/tips_select_view.h"

#include "ui/core/views.h"

namespace Tavix {

void TipsSelectView::OnCreate() {
  sureLabel_ = DefaultLabel(ui->SureText);
  cancelLabel_ = DefaultLabel(ui->CancelText);
  OnClick(ui->SureBtn, [this] { Answer(sureCallBack_); });
  OnClick(ui->CancelBtn, [this] { Answer(cancelCallBack_); });
}

void TipsSelectView::OnShow() {
  const TipsSelectViewParam* param = TryParam();
  // The labels are set before the early return, so a dialog opened without a param shows the
  // template's texts.
  sureLabel_.Show(param ? param->sureText : "");
  cancelLabel_.Show(param ? param->cancelText : "");
  if (!param) return;
  ui->TextContent->SetText(param->content);
  sureCallBack_ = param->sureCallBack;
  cancelCallBack_ = param->cancelCallBack;
}

void TipsSelectView::Answer(Action<> action) {
  action();
  CloseView<TipsSelectView>();
}

}  // namespace Tavix
