// Makes its rectangle as high as a text needs.
#pragma once

#include "engine/layout/layout_controller.h"
#include "engine/widgets/text.h"
#include "framework/namespace.h"

namespace Tavix {

class AutoTextVerticalSize : public LayoutController {
 public:
  bool FitSelf(Axis axis) override {
    if (!text) text = GetComponent<Text>();
    if (axis != Axis::Vertical || !text) return false;
    Transform().SetSizeDelta({Transform().SizeDelta().x, text->PreferredHeight()});
    return true;
  }

  OptionalHandle<Text> text;  // by default the object's own
  MORVATH_COMPONENT(LayoutController, text)
};

}  // namespace Tavix
