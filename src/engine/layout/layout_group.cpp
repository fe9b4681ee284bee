/*
 * Gives layout groups their shared arithmetic: which children count, the room inside the padding,
 * and the aligned start.
 */
#include "engine/layout/layout_group.h"

#include "engine/layout/layout.h"

namespace Engine {

std::vector<Handle<SceneObject>> LayoutGroup::Members() const {
  std::vector<Handle<SceneObject>> members = GetObject().Children();
  std::erase_if(members, [](const Handle<SceneObject>& child) { return !Layout::TakesPart(*child); });
  return members;
}

float LayoutGroup::Room(Axis axis) const {
  return Transform().Size()[Index(axis)] - BothSides(padding, axis);
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
  // With leading padding 10, room 100 and size 40, a centered block starts at 10 + 60 * 0.5 = 40.
  return Leading(padding, axis) + (Room(axis) - size) * LeadingShare(alignment)[Index(axis)];
}

}  // namespace Engine
