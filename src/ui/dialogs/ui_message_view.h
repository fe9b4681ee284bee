// A long notice that scrolls.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "ui/dialogs/notice_view.h"

namespace Tavix {

struct UIMessageViewParam : UIViewParam {
  std::string title;
  std::string content;
};

struct UIMessageViewController : UIController {
  Handle<Button> btnClose;
  Handle<Text> txtTitle, txtContent;
  Handle<ScrollView> scrollRect;
  MORVATH_COMPONENT(UIController, btnClose, txtTitle, txtContent, scrollRect)
};

class UIMessageView : public View<UIMessageViewController, UIMessageViewParam, NoticeView> {
  void OnCreate() override;
  void OnShow() override;
  // OnShow calls this after it sets the text, since the laid-out content is what gets measured. It
  // overwrites the scroll area's height, so the limit must come from tallest_ and not from the
  // current size.
  void FitToText();

  float tallest_ = 0;  // the text's height in the template
};

}  // namespace Tavix
