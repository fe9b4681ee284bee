// The open views in the order in which they cover each other, and the rule by which one hides those below it.
#pragma once

#include <vector>

#include "ui/core/ui_view.h"

namespace Tavix {

class ViewStack {
 public:
  // In the order they were opened, ignored views included.
  const std::vector<Handle<UIView>>& Views() const { return views_; }
  Handle<UIView> Top() const;

  // Both apply the display rules of `view`. Adding a view that is there only does that.
  void Add(UIView& view);
  void Remove(UIView& view);
  // Does nothing unless `changed` is a view that hides the others.
  void ApplyHiding(const UIView& changed) const;

 private:
  // Top first, without the ignored views.
  std::vector<Handle<UIView>> Sorted() const;

  std::vector<Handle<UIView>> views_;
};

}  // namespace Tavix
