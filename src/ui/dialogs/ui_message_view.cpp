#include "ui/dialogs/ui_message_view.h"

#include <algorithm>

#include "engine/layout/layout.h"

namespace Tavix {

void UIMessageView::OnCreate() {
  CloseOnClick(ui->btnClose);
  tallest_ = ui->scrollRect->Transform().SizeDelta().y;
}

void UIMessageView::OnShow() {
  ShowTitle(*ui->txtTitle, Param().title);
  ui->txtContent->SetText(Param().content);
  ui->scrollRect->Content()->Transform().SetAnchoredPosition({});
  ui->scrollRect->StopMovement();
  FitToText();
}

// The panel is as high as its text, up to the height that the template gives the text; a longer text scrolls.
void UIMessageView::FitToText() {
  // The text's height depends on its width, which the panel gives it.
  Layout::RebuildNow(&ui->GetObject());
  const Handle<SceneObject> content = ui->scrollRect->Content();
  Layout::RebuildNow(content);
  RectTransform& scroll = ui->scrollRect->Transform();
  scroll.SetSizeDelta({scroll.SizeDelta().x, std::min(content->Transform().Size().y, tallest_)});
}

}  // namespace Tavix
