#include "engine/layout/linear_layout_group.h"

#include <algorithm>

#include "engine/layout/layout.h"

namespace Engine {
namespace {

// A stretched child that the group sizes keeps its anchors, so that it is known as stretched in the next pass too.
void Place(RectTransform& rect, Axis axis, float start, float size, bool resizable) {
  if (!resizable || !IsStretched(rect, axis)) return PlaceAlong(rect, axis, start, size);
  const int index = Index(axis);
  RectTransform::Placement placement = rect.GetPlacement();
  const float parentSize =
      (rect.Size()[index] - placement.sizeDelta[index]) / (placement.anchorMax[index] - placement.anchorMin[index]);
  const float low = axis == Axis::Horizontal ? start : parentSize - start - size;
  placement.anchorMin[index] = 0;
  placement.anchorMax[index] = 1;
  placement.sizeDelta[index] = size - parentSize;
  placement.anchoredPosition[index] = low + placement.sizeDelta[index] * placement.pivot[index];
  rect.SetPlacement(placement);
}

}  // namespace

LayoutSizes LinearLayoutGroup::Measure(Axis axis) {
  const LayoutSizes total = Total(Slots(axis), axis);
  return {total.min + BothSides(padding, axis), total.preferred + BothSides(padding, axis), total.flexible};
}

void LinearLayoutGroup::ArrangeChildren(Axis axis) {
  const std::vector<Slot> slots = Slots(axis);
  if (axis == direction_) return ArrangeAlong(slots);
  for (const Slot& slot : slots) ArrangeAcross(slot);
}

LinearLayoutGroup::Slot LinearLayoutGroup::SlotFor(Handle<SceneObject> child, Axis axis) const {
  const bool horizontal = axis == Axis::Horizontal;
  const bool stretched = IsStretched(child->Transform(), axis);
  const bool resizable = !Layout::FitSelf(*child, axis) && (stretched || (horizontal ? controlWidth : controlHeight));
  const float ownSize = child->Transform().Size()[Index(axis)];

  LayoutSizes sizes = resizable ? Layout::Measure(*child, axis) : LayoutSizes{ownSize, ownSize, 0};
  // A column widens for children that fill it, but a row does not grow taller for them.
  const bool fills = stretched && resizable && (axis == direction_ ? sizes.preferred < 0 : horizontal);
  if (fills || (horizontal ? expandWidth : expandHeight)) sizes.flexible = std::max(sizes.flexible, 1.0F);
  // A child with nothing to measure keeps the size it was given, unless it is there to take up spare room.
  if (sizes.preferred < 0) sizes.min = sizes.preferred = sizes.flexible > 0 || stretched ? 0 : ownSize;
  return {child, sizes, resizable};
}

std::vector<LinearLayoutGroup::Slot> LinearLayoutGroup::Slots(Axis axis) const {
  std::vector<Slot> slots;
  for (const Handle<SceneObject>& child : Members()) slots.push_back(SlotFor(child, axis));
  if (reverse) std::ranges::reverse(slots);
  return slots;
}

LayoutSizes LinearLayoutGroup::Total(const std::vector<Slot>& slots, Axis axis) const {
  const bool along = axis == direction_;
  const auto join = [along](float total, float size) { return along ? total + size : std::max(total, size); };
  const float gaps = along && !slots.empty() ? spacing * static_cast<float>(slots.size() - 1) : 0;
  LayoutSizes total{gaps, gaps, 0};
  for (const Slot& slot : slots) {
    total = {join(total.min, slot.sizes.min), join(total.preferred, slot.sizes.preferred),
             join(total.flexible, slot.sizes.flexible)};
  }
  return total;
}

// Short of room, children shrink from their preferred size towards their minimum. Spare room goes to the flexible.
void LinearLayoutGroup::ArrangeAlong(const std::vector<Slot>& slots) {
  const LayoutSizes total = Total(slots, direction_);
  const float room = Room(direction_);
  const float slack = total.preferred - total.min;
  const float comfort = slack > 0 ? std::clamp((room - total.min) / slack, 0.0F, 1.0F) : 1;
  const float perWeight = total.flexible > 0 ? std::max(room - total.preferred, 0.0F) / total.flexible : 0;
  const float used = Lerp(total.min, total.preferred, comfort) + perWeight * total.flexible;

  // What overflows does so at the far end, where scrolling can reach it.
  float start = AlignedStart(direction_, std::min(used, room));
  for (const auto& [child, sizes, resizable] : slots) {
    const float share = Lerp(sizes.min, sizes.preferred, comfort) + perWeight * sizes.flexible;
    const float size = resizable ? share : sizes.preferred;
    Place(child->Transform(), direction_, start + (share - size) * LeadingShare(alignment)[Index(direction_)], size,
          resizable);
    start += share + spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(const Slot& slot) {
  const Axis axis = Across(direction_);
  RectTransform& rect = slot.child->Transform();
  if (slot.resizable && IsStretched(rect, axis)) return Place(rect, axis, Leading(padding, axis), Room(axis), true);
  const LayoutSizes& sizes = slot.sizes;
  const float wanted = slot.resizable && sizes.flexible > 0 ? Room(axis) : std::min(sizes.preferred, Room(axis));
  const float size = std::max(wanted, sizes.min);
  PlaceAlong(rect, axis, AlignedStart(axis, size), size);
}

}  // namespace Engine
