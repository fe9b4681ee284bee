// The base of components that place their object's active children.
#pragma once

#include <vector>

#include "engine/layout/alignment.h"
#include "engine/layout/layout_controller.h"

namespace Engine {

class LayoutGroup : public LayoutController, public LayoutSource {
 public:
  Edges padding;
  Alignment alignment = Alignment::UpperLeft;
  MORVATH_COMPONENT(LayoutController, padding, alignment)

 protected:
  void OnChildrenChanged() override { SetDirty(); }

  std::vector<Handle<SceneObject>> Members() const;
  // The own size inside the padding.
  float Room(Axis axis) const;
  // Where something of that size begins once aligned.
  float AlignedStart(Axis axis, float size) const;
};

}  // namespace Engine
