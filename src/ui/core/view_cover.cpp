#include "ui/core/view_cover.h"

#include "ui/core/views.h"

namespace Tavix {

bool IsCovered(Handle<UIView> view) {
  if (!view || !view->IsOpen()) return false;
  // The pages and tabs that a view opens inside itself are the view.
  for (Handle<UIView> top = GetTopView(); top; top = top->ParentView()) {
    if (top == view) return false;
  }
  return true;
}

Wait UntilUncovered(Handle<UIView> view) {
  return WaitUntil([view] { return !IsCovered(view); });
}

}  // namespace Tavix
