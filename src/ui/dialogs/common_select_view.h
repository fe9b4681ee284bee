// A question whose buttons run their action, and then close this dialog.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/core/view.h"
#include "ui/dialogs/default_label.h"

namespace Tavix {

struct CommonSelectViewParam : UIViewParam {
  std::string Content;
  Action<> ActionSure;
  Action<> ActionCancel;
  // A blank label gives the template's.
  std::string CancelText;
  std::string SureText;
  Handle<Sprite> BtnImage;  // shown on the confirm button
};

struct CommonSelectViewController : UIController {
  Handle<Button> buttonClose, buttonSure;
  Handle<Text> textContent, CloseText, SureText;
  Handle<Image> SureImage;
  MORVATH_COMPONENT(UIController, buttonClose, buttonSure, textContent, CloseText, SureText, SureImage)
};

class CommonSelectView : public View<CommonSelectViewController, CommonSelectViewParam> {
 public:
  bool IsSingleton() const override { return false; }

 private:
  void OnCreate() override;
  void OnShow() override;
  void Answer(Action<> action);

  DefaultLabel sureLabel_, cancelLabel_;
};

}  // namespace Tavix
