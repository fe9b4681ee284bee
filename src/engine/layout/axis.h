// Helpers that let one piece of code serve both directions. Along an axis, layout runs from the left or from the top.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/geometry.h"
#include "engine/layout/layout_source.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

MORVATH_ENUM(Axis, Horizontal, Vertical)

// For Vec2's subscript.
constexpr int Index(Axis axis) {
  return static_cast<int>(axis);
}
constexpr Axis Across(Axis axis) {
  return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

constexpr float Leading(const Edges& edges, Axis axis) {
  return axis == Axis::Horizontal ? edges.left : edges.top;
}
constexpr float Trailing(const Edges& edges, Axis axis) {
  return axis == Axis::Horizontal ? edges.right : edges.bottom;
}
constexpr float BothSides(const Edges& edges, Axis axis) {
  return Leading(edges, axis) + Trailing(edges, axis);
}

// How many cells of `size`, with `gap` between them, fit in `room`; at least one.
constexpr int CountThatFits(float room, float size, float gap) {
  constexpr float kRoundingAllowance = 0.01F;
  return size + gap < 1 ? 1 : std::max(1, static_cast<int>((room + gap + kRoundingAllowance) / (size + gap)));
}

inline bool IsStretched(const RectTransform& rect, Axis axis) {
  return rect.AnchorMin()[Index(axis)] != rect.AnchorMax()[Index(axis)];
}

inline void SetSizeAlong(RectTransform& rect, Axis axis, float size) {
  axis == Axis::Horizontal ? rect.SetWidth(size) : rect.SetHeight(size);
}

// Puts `rect` at `start` from its parent's leading side.
inline void PlaceAlong(RectTransform& rect, Axis axis, float start, float size) {
  rect.SetInsetAndSize(axis == Axis::Horizontal ? Side::Left : Side::Top, start, size);
}

}  // namespace Engine
