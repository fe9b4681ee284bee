#include "ui/core/view_stack.h"

#include "engine/canvas/canvas.h"
#include "engine/core/rest.h"

namespace Tavix {

Handle<UIView> ViewStack::Top() const {
  const auto sorted = Sorted();
  return sorted.empty() ? nullptr : sorted.front();
}

// A screen that comes or goes is motion, which keeps the game from resting.
void ViewStack::Add(UIView& view) {
  Rest::NoteActivity();
  if (!std::ranges::count(views_, Handle(&view))) views_.emplace_back(&view);
  ApplyHiding(view);
  if (const Handle<UIView> host = view.ParentView()) {
    view.Controller()->canvas->SetEnabled(host->Controller() && host->Controller()->canvas->IsEnabled());
  }
}

void ViewStack::Remove(UIView& view) {
  if (!std::erase(views_, Handle(&view))) return;
  Rest::NoteActivity();
  ApplyHiding(view);
}

std::vector<Handle<UIView>> ViewStack::Sorted() const {
  auto sorted = views_;
  std::erase_if(sorted, [](Handle<UIView> view) { return !view || view->Controller()->ignoreThisView; });
  std::ranges::sort(sorted, std::greater(),
                    [](Handle<UIView> view) { return std::pair(view->SortingLayer(), view->SortingOrder()); });
  return sorted;
}

void ViewStack::ApplyHiding(const UIView& changed) const {
  if (!changed.Controller()->hideOtherViewWhenThisOnTop) return;
  bool covered = false;
  for (const Handle<UIView> view : Sorted()) {
    const UIController& controller = *view->Controller();
    if (controller.canvas && !(covered && controller.alwaysShow)) controller.canvas->SetEnabled(!covered);
    // Until a view is shown it is invisible, and hiding the others would flash an empty screen.
    covered = covered || (controller.hideOtherViewWhenThisOnTop && !view->IsOpening());
  }
}

}  // namespace Tavix
