// Glides a scroll view to one of its content's children. The view is clamped meanwhile, so that it cannot overshoot.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "framework/namespace.h"

namespace Tavix {

namespace ScrollViewExtension {

// Brings the child's pivot to the viewport's.
Task<> ScrollToByPosition(Handle<ScrollView> scrollView, int index, float duration);
// Brings the child's pivot to the viewport's centre.
Task<> ScrollToByAnchoredPosition(Handle<ScrollView> scrollView, int index, float duration);

}  // namespace ScrollViewExtension

}  // namespace Tavix
