#include "platform/payment/payment_sheet_view.h"

#include "config/config_manager.h"
#include "ui/dialogs/dialogs.h"

namespace Tavix {

Task<bool> PaymentSheetView::Ask(IAP::Item order) {
  const auto* package = ConfigManager::Tables().MallItem.GetOrDefault(order.packageId);
  const TaskSource<bool> answer;
  // The mall covers the time until a provider shows itself with a spinner.
  CloseWait();
  const Handle<UIView> sheet = co_await OpenView<PaymentSheetView>(PaymentSheetViewParam{
      .name = package ? package->Name : "礼包",
      .cents = order.cents,
      .onAnswer = [answer](bool confirmed) { answer.SetResult(confirmed); },
  });
  if (!sheet) co_return false;
  co_return co_await answer.GetTask();
}

void PaymentSheetView::OnCreate() {
  CloseOnClick(ui->cancelButton);
  OnClick(ui->confirmButton, [this] {
    isConfirmed_ = true;
    Close();
  });
}

void PaymentSheetView::OnShow() {
  constexpr int kCentsPerYuan = 100;
  isConfirmed_ = false;
  ui->nameText->SetText(Param().name);
  ui->priceText->SetText("标价 {}.{:02}元", Param().cents / kCentsPerYuan, Param().cents % kCentsPerYuan);
}

void PaymentSheetView::OnClose() {
  // A second tap on the mall's button may have put up another spinner.
  CloseWait();
  Param().onAnswer(isConfirmed_);
}

}  // namespace Tavix
