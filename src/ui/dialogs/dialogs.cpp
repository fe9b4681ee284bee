#include "ui/dialogs/dialogs.h"

#include "ui/dialogs/ui_wait_view.h"

namespace Tavix {

namespace {

template <class T>
Task<> Open(std::any param = {}) {
  co_await OpenView<T>(std::move(param));
}

}  // namespace

Task<> ShowAlert(UIAlertViewParam param) {
  return Open<UIAlertView>(std::move(param));
}

Task<> ShowMessage(UIMessageViewParam param) {
  return Open<UIMessageView>(std::move(param));
}

Task<> ShowWait(float duration) {
  return Open<UIWaitView>(UIWaitViewParam{.duration = duration});
}

Task<> ShowGuide(UIGuideViewParam param) {
  return Open<UIGuideView>(param);
}

Task<> ShowSetting() {
  return Open<UISettingView>();
}

Task<> ShowGains(GainsDialogViewParam param) {
  return Open<GainsDialogView>(CreditGains(std::move(param)));
}

Task<> ShowItemTip(int itemId) {
  return Open<CommonItemTipView>(CommonItemTipViewParam{.ItemId = itemId});
}

void CloseAlert() {
  CloseView<UIAlertView>();
}

void CloseMessage() {
  CloseView<UIMessageView>();
}

void CloseWait() {
  CloseView<UIWaitView>();
}

void CloseGuide() {
  CloseView<UIGuideView>();
}

void CloseSetting() {
  CloseView<UISettingView>();
}

}  // namespace Tavix
