// What the alert and the message have in common: they stack, may have a title, and fade in from a larger size.
#pragma once

#include "engine/widgets/text.h"
#include "ui/core/view.h"

namespace Tavix {

class NoticeView : public UIView {
 public:
  bool IsSingleton() const override { return false; }

 protected:
  float OnShowAnimation() override;
  float OnCloseAnimation() override;

  // A blank title hides its row, which is the label's parent.
  static void ShowTitle(Text& label, const std::string& title);
};

}  // namespace Tavix
