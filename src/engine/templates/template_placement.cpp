/*
 * Turns the placement keys of a node into anchors, pivot, position and size. ReadAnchors comes
 * first, since ReadPlacement takes the default pivot from its answer and decides by it, axis by
 * axis, whether size or inset applies. Anchors run from 0 to 1 with y upwards, so the top is 1.
 */
#include "engine/templates/template_placement.h"

#include <algorithm>

#include "engine/core/read_value.h"

namespace Engine {
namespace {

// Has to stay in step with the keys that ReadAnchors and ReadPlacement read.
constexpr std::string_view kKeys[] = {"anchor", "pivot", "pos",   "size",    "width",
                                      "height", "inset", "scale", "rotation"};

constexpr Rect kCenter{{0.5F, 0.5F}, {0.5F, 0.5F}};
constexpr Rect kFill{{0, 0}, {1, 1}};
// Given as {min, max}. Where the two agree on an axis the size is fixed there, and where they
// differ it stretches: "top_fill" spans the width along the top edge.
constexpr std::pair<std::string_view, Rect> kAnchors[] = {
    {"center", kCenter},
    {"fill", kFill},
    {"top", {{0.5F, 1}, {0.5F, 1}}},
    {"bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"left", {{0, 0.5F}, {0, 0.5F}}},
    {"right", {{1, 0.5F}, {1, 0.5F}}},
    {"top_left", {{0, 1}, {0, 1}}},
    {"top_right", {{1, 1}, {1, 1}}},
    {"bottom_left", {{0, 0}, {0, 0}}},
    {"bottom_right", {{1, 0}, {1, 0}}},
    {"top_fill", {{0, 1}, {1, 1}}},
    {"middle_fill", {{0, 0.5F}, {1, 0.5F}}},
    {"bottom_fill", {{0, 0}, {1, 0}}},
    {"left_fill", {{0, 0}, {0, 1}}},
    {"center_fill", {{0.5F, 0}, {0.5F, 1}}},
    {"right_fill", {{1, 0}, {1, 1}}},
};

Rect ReadAnchors(const DataNode& node) {
  const DataNode* anchor = node.Find("anchor");
  if (!anchor) {
    // An inset overrides the size that a part came with.
    const bool sized = node.Find("size") && !node.Find("inset");
    // The axes are judged apart: {width: 200} alone gives x from 0.5 to 0.5 and y from 0 to 1, a
    // fixed width at full height.
    const Rect across = sized || node.Find("width") ? kCenter : kFill;
    const Rect upright = sized || node.Find("height") ? kCenter : kFill;
    return {{across.min.x, upright.min.y}, {across.max.x, upright.max.y}};
  }
  if (anchor->IsList()) {
    const auto numbers = ReadAs<std::vector<float>>(*anchor);
    if (numbers.size() != 2 && numbers.size() != 4) anchor->Fail("[x, y] or [x0, y0, x1, y1] is expected here");
    // With two numbers, size() - 2 is index 0, so min and max become the same point.
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
  }
  std::string known;
  for (const auto& [name, anchors] : kAnchors) {
    if (name == anchor->Text()) return anchors;
    known.append(known.empty() ? "" : ", ").append(name);
  }
  Detail::FailUnknown(*anchor, "anchor", anchor->Text(), known);
}

template <class T>
T ReadOr(const DataNode& node, std::string_view key, T fallback) {
  if (const DataNode* value = node.Find(key)) ReadValue(*value, fallback);
  return fallback;
}

}  // namespace

bool IsPlacementKey(std::string_view key) {
  return std::ranges::find(kKeys, key) != std::end(kKeys);
}

RectTransform::Placement ReadPlacement(const DataNode& node) {
  const Rect anchors = ReadAnchors(node);
  const Vec2 size = ReadOr(node, "size", Vec2{});
  const DataNode* anchor = node.Find("anchor");
  RectTransform::Placement placement{
      .anchorMin = anchors.min,
      .anchorMax = anchors.max,
      .pivot = ReadOr(node, "pivot", anchor && anchor->IsList() ? kCenter.min : anchors.Center()),
      .anchoredPosition = ReadOr(node, "pos", Vec2{}),
      .sizeDelta = {ReadOr(node, "width", size.x), ReadOr(node, "height", size.y)},
      .scale = ReadOr(node, "scale", Vec2{1, 1}),
      .rotation = ReadOr(node, "rotation", 0.0F),
  };

  // Along an axis that stretches, the inset gives the size.
  const Edges inset = ReadOr(node, "inset", Edges{});
  const Vec2 near{inset.left, inset.bottom};
  const Vec2 far{inset.right, inset.top};
  for (const int axis : {0, 1}) {
    // An axis anchored at a point keeps its size, and the inset does nothing there.
    if (anchors.min[axis] == anchors.max[axis]) continue;
    // The size is relative to the anchored span. With left 10, right 30 and pivot 0.5, it is -40
    // and the position shifts by 10 - 20 = -10. A size read above is overwritten, while "pos"
    // stays as an extra offset.
    placement.sizeDelta[axis] = -near[axis] - far[axis];
    placement.anchoredPosition[axis] += near[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
  }
  return placement;
}

}  // namespace Engine
