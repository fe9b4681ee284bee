// The standard question or error box. A button closes it, and then runs its action.
#pragma once

#include "engine/widgets/button.h"
#include "ui/dialogs/notice_view.h"

namespace Tavix {

struct UIAlertViewParam : UIViewParam {
  std::string title;
  std::string content;
  std::string btnConfirmText = "确定";
  std::string btnCancelText = "取消";
  Action<> btnConfirmCallback;
  Action<> btnCancelCallback;
  bool onlyOneButton = false;
  // These two close the alert without any action.
  bool showCloseButton = false;
  bool maskInteractable = false;
};

struct UIAlertViewController : UIController {
  Handle<Button> btnConfirm, btnCancel, btnClose;
  Handle<Text> txtTitle, txtContent, txtBtnConfirm, txtBtnCancel;
  MORVATH_COMPONENT(UIController, btnConfirm, btnCancel, btnClose, txtTitle, txtContent, txtBtnConfirm, txtBtnCancel)
};

class UIAlertView : public View<UIAlertViewController, UIAlertViewParam, NoticeView> {
  void OnShow() override;
  void AnswerOnClick(Handle<Button> button, Action<> action);
};

}  // namespace Tavix
