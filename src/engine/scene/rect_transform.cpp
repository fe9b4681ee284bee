/*
 * Turns an authored placement into a size and a world matrix. Setters build a whole new Placement
 * and hand it to SetPlacement, which refreshes only on a real change. Sizes are pushed down the
 * tree at once, while world matrices are only marked stale and worked out when asked for.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void RectTransform::SetPlacement(const Placement& placement) {
  if (placement == placement_) return;
  placement_ = placement;
  Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Placement next = placement_;
  next.anchorMin = min;
  next.anchorMax = max;
  SetPlacement(next);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  Placement next = placement_;
  next.sizeDelta = max - min;
  // Places the pivot so that OffsetMin gives `min` back: offsets 10 and 110 with pivot 0.5 make a
  // size delta of 100 and a position of 60.
  next.anchoredPosition = min + next.sizeDelta * next.pivot;
  SetPlacement(next);
}

void RectTransform::Fill(Edges inset) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
}

void RectTransform::SetInsetAndSize(Side side, float inset, float size) {
  const int axis = side == Side::Left || side == Side::Right ? 0 : 1;
  const bool fromFarSide = side == Side::Right || side == Side::Top;
  Placement next = placement_;
  next.anchorMin[axis] = next.anchorMax[axis] = fromFarSide ? 1 : 0;
  next.sizeDelta[axis] = size;
  // From the right with inset 10, size 100 and pivot 0.5 this is -110 + 50 = -60, so the rectangle
  // spans -110 to -10 from the parent's right side.
  next.anchoredPosition[axis] = (fromFarSide ? -inset - size : inset) + size * next.pivot[axis];
  SetPlacement(next);
}

const Affine& RectTransform::LocalToWorld() const {
  if (worldIsStale_) {
    world_ = Affine::From(LocalPosition(), Rotation(), Scale());
    // Asking the parent refreshes it too, which leaves no stale ancestor above a fresh object.
    // InvalidateWorld relies on that.
    if (const RectTransform* parent = Parent()) world_ = parent->LocalToWorld() * world_;
    worldIsStale_ = false;
  }
  return world_;
}

void RectTransform::SetWorldPosition(Vec2 position) {
  const RectTransform* parent = Parent();
  SetLocalPosition(parent ? parent->WorldToLocal().Point(position) : position);
}

Vec2 RectTransform::WorldScale() const {
  const RectTransform* parent = Parent();
  return parent ? parent->WorldScale() * Scale() : Scale();
}

float RectTransform::WorldRotation() const {
  const RectTransform* parent = Parent();
  return parent ? parent->WorldRotation() + Rotation() : Rotation();
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = LocalRect();
  const Affine& world = LocalToWorld();
  return {world.Point(min), world.Point({min.x, max.y}), world.Point(max), world.Point({max.x, min.y})};
}

const RectTransform* RectTransform::Parent() const {
  const SceneObject* parent = object_.Parent().Get();
  return parent ? &parent->Transform() : nullptr;
}

Vec2 RectTransform::AnchorPoint() const {
  const RectTransform* parent = Parent();
  if (!parent) return {};
  // A parent 200 wide with pivot 0.5 starts at -100, so anchors both at 1 give -100 + 200 = 100,
  // its right edge.
  return parent->LocalRect().min + parent->size_ * (AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot());
}

void RectTransform::Refresh() {
  InvalidateWorld();
  ResizeToParent();
  if (object_.IsActiveInHierarchy()) SceneObject::NoteVisibleChange();
}

// A stale object has only stale descendants, so the walk may stop at one.
void RectTransform::InvalidateWorld() {
  if (std::exchange(worldIsStale_, true)) return;
  for (const Handle<SceneObject>& child : object_.Children()) child->Transform().InvalidateWorld();
}

void RectTransform::ResizeToParent() {
  const RectTransform* parent = Parent();
  const Vec2 size = (parent ? parent->size_ * (AnchorMax() - AnchorMin()) : Vec2{}) + SizeDelta();
  // The children's sizes depend on the parent only through this size, so an equal one ends the
  // walk.
  if (size == size_) return;
  size_ = size;
  for (size_t i = 0; i < object_.ChildCount(); ++i) object_.Child(i)->Transform().ResizeToParent();
  object_.NotifyResized();
}

}  // namespace Engine
