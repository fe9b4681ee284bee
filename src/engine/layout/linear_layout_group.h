// Children in a row or a column. They keep their own sizes unless the group controls that axis. A child anchored to
// stretch has no size of its own: across the line it fills it, and along the line it gets what its text or group asks
// for, or else the spare room.
#pragma once

#include "engine/layout/layout_group.h"

namespace Engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // The group gives each child the size that its text, image, group or LayoutElement asks for.
  bool controlWidth = false;
  bool controlHeight = false;
  // Spare room is shared among all children, and not only among the flexible ones.
  bool expandWidth = false;
  bool expandHeight = false;
  bool reverse = false;
  MORVATH_COMPONENT(LayoutGroup, spacing, controlWidth, controlHeight, expandWidth, expandHeight, reverse)

  LayoutSizes Measure(Axis axis) override;
  void ArrangeChildren(Axis axis) override;

 protected:
  explicit LinearLayoutGroup(Axis direction) : direction_(direction) {}

 private:
  struct Slot {
    Handle<SceneObject> child;
    LayoutSizes sizes;
    bool resizable;
  };

  Slot SlotFor(Handle<SceneObject> child, Axis axis) const;
  std::vector<Slot> Slots(Axis axis) const;
  LayoutSizes Total(const std::vector<Slot>& slots, Axis axis) const;
  void ArrangeAlong(const std::vector<Slot>& slots);
  void ArrangeAcross(const Slot& slot);

  Axis direction_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace Engine
