/*
 * Combines the groups along a path of the tree: one enabled group that refuses interaction is
 * enough, while alphas multiply, so 0.5 within 0.5 gives 0.25.
 */
#include "engine/canvas/canvas_group.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  const Handle<CanvasGroup> group = object.GetComponent<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable_) return false;
  return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Affect(CanvasState& state) const {
  if (!IsEnabled()) return;
  state.alpha *= alpha_;
  state.blocksTaps &= blocksTaps_;
}

}  // namespace Engine
