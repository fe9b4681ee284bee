// Overrides what an object asks of the group it lies in, or takes it out of that group's hands.
#pragma once

#include "engine/layout/layout_source.h"
#include "engine/scene/component.h"

namespace Engine {

class LayoutElement : public Component, public LayoutSource {
 public:
  // A negative value leaves that size to the object's other components.
  void SetMinSize(Vec2 size) { Change(min_, size); }
  void SetPreferredSize(Vec2 size) { Change(preferred_, size); }

  bool IgnoresLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { Change(ignoreLayout_, ignore); }

  LayoutSizes Measure(Axis axis) override {
    const int index = static_cast<int>(axis);
    return {min_[index], preferred_[index], flexible_[index]};
  }
  int LayoutPriority() const override { return 1; }

  MORVATH_COMPONENT(Component, min_, preferred_, flexible_, ignoreLayout_)

 private:
  void OnEnabled() override { MarkLayoutDirty(GetObject()); }
  void OnDisabled() override { MarkLayoutDirty(GetObject()); }

  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) MarkLayoutDirty(GetObject());
  }

  Vec2 min_{-1, -1};
  Vec2 preferred_{-1, -1};
  Vec2 flexible_{-1, -1};
  bool ignoreLayout_ = false;
};

}  // namespace Engine
