// Stretches its rectangle over a target, or extends it over one unsafe margin. It does so once, just after it starts.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class RectSizeFitter : public Component {
 public:
  enum class StretchMode { Fullscreen, Top, Bottom, Left, Right };

  void Fit();

  OptionalHandle<SceneObject> target;  // by default the root canvas
  StretchMode stretchMode = StretchMode::Fullscreen;
  MORVATH_COMPONENT(Component, target, stretchMode)

 private:
  void OnStart() override { FitOnceSettled(); }
  Task<> FitOnceSettled();
  void Cover(const RectTransform& area);
};

MORVATH_ENUM(RectSizeFitter::StretchMode, Fullscreen, Top, Bottom, Left, Right)

}  // namespace Tavix
