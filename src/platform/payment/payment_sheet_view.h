// The local payment provider: it charges nothing, says so, and lets the player confirm or cancel.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/payment/payment_types.h"
#include "ui/core/view.h"

namespace Tavix {

struct PaymentSheetViewParam : UIViewParam {
  std::string name;
  int cents = 0;
  Action<bool> onAnswer;  // false also when the sheet is closed in any other way
};

struct PaymentSheetViewController : UIController {
  Handle<Text> nameText, priceText;
  Handle<Button> confirmButton, cancelButton;
  MORVATH_COMPONENT(UIController, nameText, priceText, confirmButton, cancelButton)
};

class PaymentSheetView : public View<PaymentSheetViewController, PaymentSheetViewParam> {
 public:
  // Shows the sheet, and answers whether the player confirmed.
  static Task<bool> Ask(IAP::Item order);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;

  bool isConfirmed_ = false;
};

}  // namespace Tavix
