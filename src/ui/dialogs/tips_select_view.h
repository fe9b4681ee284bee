// A question whose buttons run their action, and then close every open dialog of this kind.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/core/view.h"
#include "ui/dialogs/default_label.h"

namespace Tavix {

struct TipsSelectViewParam : UIViewParam {
  std::string content;
  Action<> sureCallBack;
  Action<> cancelCallBack;
  // A blank label gives the template's.
  std::string cancelText;
  std::string sureText;
};

struct TipsSelectViewController : UIController {
  Handle<Button> SureBtn, CancelBtn;
  Handle<Text> TextContent, CancelText, SureText;
  MORVATH_COMPONENT(UIController, SureBtn, CancelBtn, TextContent, CancelText, SureText)
};

class TipsSelectView : public View<TipsSelectViewController, TipsSelectViewParam> {
 public:
  bool IsSingleton() const override { return false; }

 private:
  void OnCreate() override;
  void OnShow() override;
  static void Answer(Action<> action);

  DefaultLabel sureLabel_, cancelLabel_;
  Action<> sureCallBack_, cancelCallBack_;
};

}  // namespace Tavix
