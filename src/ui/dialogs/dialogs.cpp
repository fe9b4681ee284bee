#include "ui/dialogs/dialogs.h"

#include "engine/core/global.h"
#include "ui/dialogs/item_bag.h"
#include "ui/dialogs/ui_wait_view.h"

namespace Tavix {

namespace {

template <class T>
Task<> Open(std::any param = {}) {
  co_await OpenView<T>(std::move(param));
}

struct Gains {
  int onTheWay = 0;  // credited, and waiting for the disk or for the dialog to open
};

class GainsOnTheWay {
 public:
  GainsOnTheWay() { ++Global<Gains>().onTheWay; }
  ~GainsOnTheWay() {
    if (Gains* gains = ExistingGlobal<Gains>()) --gains->onTheWay;
  }
  GainsOnTheWay(const GainsOnTheWay&) = delete;
  GainsOnTheWay& operator=(const GainsOnTheWay&) = delete;
};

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

// The dialog opens only once what it shows is on the disk: until then the screen says 正在保存…, and no dialog stands
// empty behind it as if nothing had been gained.
Task<> ShowGains(GainsDialogViewParam param) {
  const GainsOnTheWay onTheWay;
  GainsDialogViewParam credited = CreditGains(std::move(param));
  if (ItemBag::Instance().keep) co_await ItemBag::Instance().keep();
  co_await OpenView<GainsDialogView>(std::move(credited));
}

bool AreGainsShown() {
  return Global<Gains>().onTheWay > 0 || IsViewOpen<GainsDialogView>();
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
