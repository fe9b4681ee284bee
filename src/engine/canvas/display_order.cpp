/*
 * Walks the active objects from the roots down, giving each child a copy of its parent's state,
 * then puts the gathered elements in order of layer and sorting order. A hit test reads the same
 * list backwards, so the frontmost element that takes the tap wins.
 */
#include "engine/canvas/display_order.h"

#include <algorithm>
#include <ranges>

namespace Engine {

DisplayOrder::DisplayOrder() {
  for (const Handle<SceneObject>& root : SceneObject::Roots()) Collect(*root, {});
  const auto depth = [](const Entry& entry) { return std::pair(entry.state.sortingLayer, entry.state.sortingOrder); };
  // The sort is stable, so elements of equal layer and order stay in tree order.
  if (!std::ranges::is_sorted(entries_, {}, depth)) std::ranges::stable_sort(entries_, {}, depth);
}

Handle<SceneObject> DisplayOrder::HitTest(Vec2 screenPoint) const {
  for (const Entry& entry : std::views::reverse(entries_)) {
    if (!entry.state.blocksTaps || !entry.state.clip.Contains(screenPoint)) continue;
    const Affine toScreen = entry.LocalToScreen();
    // A transform scaled to nothing has no inverse, and so cannot be hit.
    if (toScreen.Determinant() != 0 && entry.element->TakesTapAt(toScreen.Inverse().Point(screenPoint))) {
      return &entry.element->GetObject();
    }
  }
  return nullptr;
}

void DisplayOrder::Collect(const SceneObject& object, CanvasState state) {
  if (!object.IsActiveSelf()) return;
  const size_t first = entries_.size();
  for (const Handle<Component>& component : object.Components()) {
    auto* element = component.GetAs<CanvasElement>();
    if (!element) continue;
    element->Affect(state);
    if (element->IsEnabled()) entries_.push_back({element});
  }
  // Off a canvas the children are still visited, since a canvas may begin below.
  if (state.isHidden || !state.isOnCanvas) entries_.resize(first);
  if (state.isHidden) return;
  // Assigned after the loop, so that a component also affects elements listed before it on the
  // same object.
  for (size_t i = first; i < entries_.size(); ++i) entries_[i].state = state;
  for (const Handle<SceneObject>& child : object.Children()) Collect(*child, state);
}

}  // namespace Engine
