#include "ui/dialogs/ui_message_view.h"

namespace Tavix {

void UIMessageView::OnCreate() {
  CloseOnClick(ui->btnClose);
}

void UIMessageView::OnShow() {
  ShowTitle(*ui->txtTitle, Param().title);
  ui->txtContent->SetText(Param().content);
  ui->scrollRect->Content()->Transform().SetAnchoredPosition({});
  ui->scrollRect->StopMovement();
}

}  // namespace Tavix
