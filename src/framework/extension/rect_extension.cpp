/*
 * Reads and changes the layout of a rectangle through its local rectangle, whose origin is the
 * pivot, and through its world corners. Presets are looked up in one table that serves anchors and
 * pivots alike. The corner setters turn a normalised corner into a local point and move the pivot
 * by the difference, while the world measurements are built from the lengths and directions of the
 * edges.
 */
#include "framework/extension/rect_extension.h"

#include "framework/extension/vector_extension.h"

namespace Tavix::RectExtension {
namespace {

// In the order of the presets. The first nine are points, and are the pivots too.
constexpr Rect kAnchors[] = {
    {{0, 1}, {0, 1}},
    {{0.5F, 1}, {0.5F, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0.5F}, {0, 0.5F}},
    {{0.5F, 0.5F}, {0.5F, 0.5F}},
    {{1, 0.5F}, {1, 0.5F}},
    {{0, 0}, {0, 0}},
    {{0.5F, 0}, {0.5F, 0}},
    {{1, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {{1, 0}, {1, 1}},
    {{0.5F, 0}, {0.5F, 1}},
    {{0, 1}, {1, 1}},
    {{0, 0.5F}, {1, 0.5F}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
};
// Beyond these entries min and max differ, so they cannot serve as a pivot.
constexpr size_t kPivotCount = 9;

// The local point of a corner is its offset from the pivot, so subtracting it tells where the
// pivot must go. For an unturned, unscaled rectangle of 100 by 40 with a central pivot, the corner
// (0, 0) lies at (-50, -20); putting it at (10, 10) places the pivot at (60, 30).
RectTransform& SetCornerPosition(RectTransform& self, Vec2 corner, Vec2 newPos) {
  return SetPivotPosition(self, newPos - ConvertPointNormalizedBySizeToLocalPoint(self, corner));
}

// Projects the offset onto the edge and scales the fraction to `length`. With the edge (4, 0), the
// offset (1, 3) and length 200 the fraction is 4 / 16, which gives 50. An edge of zero length
// gives no number, fails both comparisons and returns -1.
float PixelAlong(Vec2 edge, Vec2 offset, float length) {
  // Rounding must not push a corner outside.
  constexpr float kTolerance = 1e-5F;
  const float fraction = offset.Dot(edge) / edge.Dot(edge);
  return fraction >= -kTolerance && fraction <= 1 + kTolerance ? std::clamp(fraction, 0.0F, 1.0F) * length : -1;
}

}  // namespace

RectTransform& SetAnchor(RectTransform& self, AnchorPresets align, float offsetX, float offsetY) {
  self.SetAnchoredPosition({offsetX, offsetY});
  const auto index = static_cast<size_t>(align);
  // A value outside the table leaves the anchors alone, though the position above has been set by
  // then. A negative one becomes a huge index and is caught too.
  if (index < std::size(kAnchors)) self.SetAnchors(kAnchors[index].min, kAnchors[index].max);
  return self;
}

RectTransform& SetPivot(RectTransform& self, PivotPresets preset) {
  if (const auto index = static_cast<size_t>(preset); index < kPivotCount) self.SetPivot(kAnchors[index].min);
  return self;
}

RectTransform& SetDefaultScale(RectTransform& self) {
  self.SetScale(1);
  return self;
}

void MatchParentSize(RectTransform& self, bool preservePivot) {
  if (!preservePivot) SetPivot(self, PivotPresets::MiddleCenter);
  self.Fill();
}

RectTransform& SetSize(RectTransform& self, Vec2 newSize) {
  self.SetSize(newSize);
  return self;
}

RectTransform& SetWidth(RectTransform& self, float newSize) {
  return SetSize(self, {newSize, GetHeight(self)});
}

RectTransform& SetHeight(RectTransform& self, float newSize) {
  return SetSize(self, {GetWidth(self), newSize});
}

RectTransform& SetPivotPosition(RectTransform& self, Vec2 newPos) {
  self.SetLocalPosition(newPos);
  return self;
}

RectTransform& SetBottomLeftPosition(RectTransform& self, Vec2 newPos) {
  return SetCornerPosition(self, {0, 0}, newPos);
}

RectTransform& SetTopLeftPosition(RectTransform& self, Vec2 newPos) {
  return SetCornerPosition(self, {0, 1}, newPos);
}

RectTransform& SetBottomRightPosition(RectTransform& self, Vec2 newPos) {
  return SetCornerPosition(self, {1, 0}, newPos);
}

RectTransform& SetTopRightPosition(RectTransform& self, Vec2 newPos) {
  return SetCornerPosition(self, {1, 1}, newPos);
}

Vec2 GetWorldSize(const RectTransform& trans) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = trans.WorldCorners();
  // Measured along the edges, so a turned rectangle still gives the lengths of its own sides.
  return {(topRight - topLeft).Length(), (topLeft - bottomLeft).Length()};
}

Vec2 WorldCenter(const RectTransform& current) {
  return current.WorldBounds().Center();
}

Rect GetBounds(const RectTransform& current) {
  const Vec2 half = GetWorldSize(current) / 2;
  return {WorldCenter(current) - half, WorldCenter(current) + half};
}

// True for any overlap, not just when the rectangle lies wholly within the other.
bool IsInsideBoundary(const RectTransform& current, const Rect& other) {
  const Rect common = GetBounds(current).Intersect(other);
  return common.Width() >= 0 && common.Height() >= 0;
}

Vec2 GetPixelFromWorldPoint(const RectTransform& rectTransform, Vec2 worldPoint) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = rectTransform.WorldCorners();
  const Vec2 offset = worldPoint - bottomLeft;
  // Working along the two edges from the bottom left corner keeps the result right for a turned
  // rectangle.
  return {PixelAlong(bottomRight - bottomLeft, offset, GetWidth(rectTransform)),
          PixelAlong(topLeft - bottomLeft, offset, GetHeight(rectTransform))};
}

Vec2 ConvertLocalPointToPointNormalizedBySize(const RectTransform& rt, Vec2 localPoint) {
  const Vec2 fromCorner = localPoint - rt.LocalRect().min;
  return {fromCorner.x / GetWidth(rt), fromCorner.y / GetHeight(rt)};
}

Vec2 ConvertPointNormalizedBySizeToLocalPoint(const RectTransform& rt, Vec2 normalizedBySize01) {
  return rt.LocalRect().min + normalizedBySize01 * rt.Size();
}

bool IsLocalPointInRect(const RectTransform& rt, Vec2 localPoint) {
  return VectorExtension::IsWithin01(ConvertLocalPointToPointNormalizedBySize(rt, localPoint));
}

}  // namespace Tavix::RectExtension
