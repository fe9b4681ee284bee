// The settings: music, sound and vouchers, the account's state, and what is stored where.
#pragma once

#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/core/view.h"

// The common dialogs open this view by type, so it belongs to their namespace.
namespace Tavix {

struct UISettingViewController : UIController {
  Handle<Toggle> musicToggle, soundToggle, autoVoucherToggle;
  Handle<SceneObject> autoVoucherRow;
  Handle<Text> accountText, folderText;
  MORVATH_COMPONENT(UIController, musicToggle, soundToggle, autoVoucherToggle, autoVoucherRow, accountText, folderText)
};

class UISettingView : public View<UISettingViewController> {
  void OnShow() override;
  void Bind(Toggle& toggle, bool isOn, Action<bool> onChanged);
};

}  // namespace Tavix
