// The sorting layers of the interface. A higher layer is drawn above a lower one and comes first in the view stack.
#pragma once

#include "engine/core/fields.h"

namespace Tavix {

enum class UILayer {
  UIBackground = 100,
  UIDefault,
  UISystem,
  UIFloating,
  UIPopupBelowLoading,
  UILoading,
  UIPopupAboveLoading,
  UITips,
  UIGuide,
  UITop
};
MORVATH_ENUM(UILayer, UIBackground, UIDefault, UISystem, UIFloating, UIPopupBelowLoading, UILoading,
             UIPopupAboveLoading, UITips, UIGuide, UITop)

}  // namespace Tavix
