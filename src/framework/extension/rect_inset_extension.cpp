/*
 * Measures how far a child lies from the edges of its parent, and places it by such an inset
 * without a lasting change to its anchors. The setters for single edges all go through one
 * function, which notes the placement, lets the rectangle set inset and size, and then restores
 * the anchors. The clamp at the end uses these setters to bring an object back from the bottom or
 * top of its canvas.
 */
#include "framework/extension/rect_inset_extension.h"

#include "engine/canvas/canvas.h"
#include "framework/extension/rect_extension.h"

namespace Tavix::RectExtension {

int AxisOf(Side edge) {
  if (edge < Side::Left || edge > Side::Bottom) throw std::out_of_range("A rectangle has four sides");
  return edge == Side::Left || edge == Side::Right ? 0 : 1;
}

// The object must have a parent, as its transform is read straight away.
Vec2 GetBottomLeftCornerDisplacementFromParentBottomLeftCorner(Handle<SceneObject> object) {
  const RectTransform& parent = object->Parent()->Transform();
  return {GetInsetFromParentLeftEdge(object->Transform(), parent),
          GetInsetFromParentBottomEdge(object->Transform(), parent)};
}

float GetInsetFromParentEdge(const RectTransform& child, const Rect& parentRect, Side parentEdge) {
  const int axis = AxisOf(parentEdge);
  if (parentEdge == Side::Left || parentEdge == Side::Bottom) {
    // Position plus local minimum is the child's lower left corner in the parent's space. With a
    // parent from -100 to 100 and a child at 0 reaching from -30 to 30, the left inset is 0 - 30 +
    // 100 = 70.
    return (child.LocalPosition() + child.LocalRect().min - parentRect.min)[axis];
  }
  return (parentRect.max - child.LocalRect().max - child.LocalPosition())[axis];
}

float GetInsetFromParentEdge(const RectTransform& child, const RectTransform& parentHint, Side parentEdge) {
  return GetInsetFromParentEdge(child, parentHint.LocalRect(), parentEdge);
}

void SetInsetAndSizeFromParentEdgeWithCurrentAnchors(RectTransform& child, Side fixedEdge, float newInset,
                                                     float newSize) {
  const int axis = AxisOf(fixedEdge);
  // Both the placement and the old size must be read before the next call changes them.
  const RectTransform::Placement before = child.GetPlacement();
  const float sizeChange = newSize - child.Size()[axis];
  child.SetInsetAndSize(fixedEdge, newInset, newSize);
  AfterSetInsetAndSizeFromParentEdgeWithCurrentAnchors_RestoreAnchorsIfNeeded(
      child, axis, before.sizeDelta, before.anchorMin, before.anchorMax, sizeChange);
}

void SetInsetAndSizeFromParentLeftEdgeWithCurrentAnchors(RectTransform& child, float newInset, float newSize) {
  SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, Side::Left, newInset, newSize);
}

void SetInsetAndSizeFromParentRightEdgeWithCurrentAnchors(RectTransform& child, float newInset, float newSize) {
  SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, Side::Right, newInset, newSize);
}

void SetInsetAndSizeFromParentTopEdgeWithCurrentAnchors(RectTransform& child, float newInset, float newSize) {
  SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, Side::Top, newInset, newSize);
}

void SetInsetAndSizeFromParentBottomEdgeWithCurrentAnchors(RectTransform& child, float newInset, float newSize) {
  SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, Side::Bottom, newInset, newSize);
}

void SetSizeFromParentEdgeWithCurrentAnchors(RectTransform& child, const RectTransform& parentCached, Side fixedEdge,
                                             float newSize) {
  // The inset is measured while the child still has its old size, which is what holds that edge in
  // place.
  SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, fixedEdge,
                                                  GetInsetFromParentEdge(child, parentCached, fixedEdge), newSize);
}

void AfterSetInsetAndSizeFromParentEdgeWithCurrentAnchors_RestoreAnchorsIfNeeded(RectTransform& child, int axisIndex,
                                                                                 Vec2 origSizeDelta, Vec2 origAnchorMin,
                                                                                 Vec2 origAnchorMax, float sizeChange) {
  if (child.AnchorMin() == origAnchorMin && child.AnchorMax() == origAnchorMax) return;
  // The position is noted before the anchors change and set again after, so that the rectangle
  // ends up where the inset put it.
  const Vec2 position = child.LocalPosition();
  child.SetAnchors(origAnchorMin, origAnchorMax);
  child.SetLocalPosition(position);
  // The size delta is the size less the span of the anchors. That span is the old one again, so
  // the change carries over in full: in a parent 200 wide, a fully stretched child going from 150
  // to 180 has its delta go from -50 to -20.
  origSizeDelta[axisIndex] += sizeChange;
  child.SetSizeDelta(origSizeDelta);
}

void TryClampPositionToParentBoundary(Handle<SceneObject> object) {
  constexpr float kInset = 20;
  const auto canvas = object->Parent() ? Canvas::RootOf(*object->Parent()) : nullptr;
  if (!canvas) return;
  RectTransform& rect = object->Transform();
  // Compares world heights, and touching the canvas edge already counts. The bottom is tested
  // first, so an object that reaches both edges is placed at the bottom.
  if (GetBottomLeftWorldCorner(rect).y <= GetBottomLeftWorldCorner(canvas->Transform()).y) {
    SetInsetAndSizeFromParentBottomEdgeWithCurrentAnchors(rect, kInset, GetHeight(rect));
  } else if (GetTopLeftWorldCorner(rect).y >= GetTopLeftWorldCorner(canvas->Transform()).y) {
    SetInsetAndSizeFromParentTopEdgeWithCurrentAnchors(rect, kInset, GetHeight(rect));
  }
}

}  // namespace Tavix::RectExtension
