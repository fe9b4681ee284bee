// Layout arithmetic on rectangles. The setters return the rectangle, so that calls can be chained.
#pragma once

#include "engine/scene/rect_transform.h"
#include "framework/namespace.h"

namespace Tavix::RectExtension {

enum class AnchorPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottonCenter,
  BottomRight,
  VerticalStretchLeft,
  VerticalStretchRight,
  VerticalStretchCenter,
  HorizontalStretchTop,
  HorizontalStretchMiddle,
  HorizontalStretchBottom,
  StretchAll,
};

enum class PivotPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

RectTransform& SetAnchor(RectTransform& self, AnchorPresets align, float offsetX = 0, float offsetY = 0);
RectTransform& SetPivot(RectTransform& self, PivotPresets preset);
RectTransform& SetDefaultScale(RectTransform& self);
void MatchParentSize(RectTransform& self, bool preservePivot = false);

inline Vec2 GetSize(const RectTransform& self) {
  return self.Size();
}
inline float GetWidth(const RectTransform& self) {
  return self.Size().x;
}
inline float GetHeight(const RectTransform& self) {
  return self.Size().y;
}

// The rectangle grows and shrinks about its pivot.
RectTransform& SetSize(RectTransform& self, Vec2 newSize);
RectTransform& SetWidth(RectTransform& self, float newSize);
RectTransform& SetHeight(RectTransform& self, float newSize);

// Each puts that point of the rectangle at a position in the parent's space.
RectTransform& SetPivotPosition(RectTransform& self, Vec2 newPos);
RectTransform& SetBottomLeftPosition(RectTransform& self, Vec2 newPos);
RectTransform& SetTopLeftPosition(RectTransform& self, Vec2 newPos);
RectTransform& SetBottomRightPosition(RectTransform& self, Vec2 newPos);
RectTransform& SetTopRightPosition(RectTransform& self, Vec2 newPos);

inline Vec2 GetBottomLeftWorldCorner(const RectTransform& trans) {
  return trans.WorldCorners()[0];
}
inline Vec2 GetTopLeftWorldCorner(const RectTransform& trans) {
  return trans.WorldCorners()[1];
}
inline Vec2 GetTopRightWorldCorner(const RectTransform& trans) {
  return trans.WorldCorners()[2];
}
inline Vec2 GetBottomRightWorldCorner(const RectTransform& trans) {
  return trans.WorldCorners()[3];
}
Vec2 GetWorldSize(const RectTransform& trans);
Vec2 WorldCenter(const RectTransform& current);
// An upright box of the world size around the world centre.
Rect GetBounds(const RectTransform& current);
// Touching counts.
bool IsInsideBoundary(const RectTransform& current, const Rect& other);
// The distances from the left and bottom edges in local units; -1 on an axis where the point is outside.
Vec2 GetPixelFromWorldPoint(const RectTransform& rectTransform, Vec2 worldPoint);

// Normalised points run from (0, 0) at the lower left to (1, 1) at the upper right.
Vec2 ConvertLocalPointToPointNormalizedBySize(const RectTransform& rt, Vec2 localPoint);
Vec2 ConvertPointNormalizedBySizeToLocalPoint(const RectTransform& rt, Vec2 normalizedBySize01);
bool IsLocalPointInRect(const RectTransform& rt, Vec2 localPoint);

}  // namespace Tavix::RectExtension
