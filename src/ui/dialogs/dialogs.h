// The common dialogs, and short ways to open them. Each task ends when its dialog is open, not when it is answered.
#pragma once

#include "ui/core/views.h"
#include "ui/dialogs/common_item_tip_view.h"
#include "ui/dialogs/common_select_view.h"
#include "ui/dialogs/gains_dialog_view.h"
#include "ui/dialogs/tips_select_view.h"
#include "ui/dialogs/ui_alert_view.h"
#include "ui/dialogs/ui_message_view.h"

namespace Tavix {

// Views of higher layers, which are opened from here by type alone.
class UIGuideView;
class UISettingView;

struct UIGuideViewParam : UIViewParam {
  int groupId = 0;
};

Task<> ShowAlert(UIAlertViewParam param);
Task<> ShowMessage(UIMessageViewParam param);
Task<> ShowWait(float duration);
Task<> ShowGuide(UIGuideViewParam param);
Task<> ShowSetting();
Task<> ShowGains(GainsDialogViewParam param);
// From ShowGains until the dialog is closed.
bool AreGainsShown();
Task<> ShowItemTip(int itemId);

void CloseAlert();
void CloseMessage();
void CloseWait();
void CloseGuide();
void CloseSetting();

}  // namespace Tavix
