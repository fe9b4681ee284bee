// A rectangle measured and placed from the edges of its parent.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/namespace.h"

namespace Tavix::RectExtension {

// 0 for left and right, 1 for top and bottom. A value that is no side throws std::out_of_range, here and below.
int AxisOf(Side edge);

Vec2 GetBottomLeftCornerDisplacementFromParentBottomLeftCorner(Handle<SceneObject> object);

// `parentRect` is the parent's local rectangle, which says where its pivot is too.
float GetInsetFromParentEdge(const RectTransform& child, const Rect& parentRect, Side parentEdge);
float GetInsetFromParentEdge(const RectTransform& child, const RectTransform& parentHint, Side parentEdge);

float GetInsetFromParentLeftEdge(const RectTransform& child, const auto& parent) {
  return GetInsetFromParentEdge(child, parent, Side::Left);
}
float GetInsetFromParentRightEdge(const RectTransform& child, const auto& parent) {
  return GetInsetFromParentEdge(child, parent, Side::Right);
}
float GetInsetFromParentTopEdge(const RectTransform& child, const auto& parent) {
  return GetInsetFromParentEdge(child, parent, Side::Top);
}
float GetInsetFromParentBottomEdge(const RectTransform& child, const auto& parent) {
  return GetInsetFromParentEdge(child, parent, Side::Bottom);
}

// These leave the anchors where they are.
void SetInsetAndSizeFromParentEdgeWithCurrentAnchors(RectTransform& child, Side fixedEdge, float newInset,
                                                     float newSize);
void SetInsetAndSizeFromParentLeftEdgeWithCurrentAnchors(RectTransform& child, float newInset, float newSize);
void SetInsetAndSizeFromParentRightEdgeWithCurrentAnchors(RectTransform& child, float newInset, float newSize);
void SetInsetAndSizeFromParentTopEdgeWithCurrentAnchors(RectTransform& child, float newInset, float newSize);
void SetInsetAndSizeFromParentBottomEdgeWithCurrentAnchors(RectTransform& child, float newInset, float newSize);
// Keeps the inset from that edge too.
void SetSizeFromParentEdgeWithCurrentAnchors(RectTransform& child, const RectTransform& parentCached, Side fixedEdge,
                                             float newSize);

// Puts the anchors back after RectTransform::SetInsetAndSize has moved them, without moving the rectangle.
void AfterSetInsetAndSizeFromParentEdgeWithCurrentAnchors_RestoreAnchorsIfNeeded(RectTransform& child, int axisIndex,
                                                                                 Vec2 origSizeDelta, Vec2 origAnchorMin,
                                                                                 Vec2 origAnchorMax, float sizeChange);

// An object that reaches the bottom or the top of its root canvas is put just inside that edge of its parent.
void TryClampPositionToParentBoundary(Handle<SceneObject> object);

}  // namespace Tavix::RectExtension
