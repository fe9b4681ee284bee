// Covers its rectangle with its colour, except for a hole that follows a target. Taps pass through the hole only.
#pragma once

#include "engine/canvas/graphic.h"

namespace Engine {

class HoleMask : public Graphic {
 public:
  // With no target there is no hole.
  Handle<SceneObject> Target() const { return target_; }
  void SetTarget(Handle<SceneObject> target) { Change(target_, target); }

  // In its own space.
  Rect Hole() const;

  void Paint(Painter& painter) override;
  bool TakesTapAt(Vec2 localPoint) const override;
  // The hole follows its target.
  bool PaintsFromItself() const override { return false; }

  MORVATH_COMPONENT(Graphic, target_)

 private:
  OptionalHandle<SceneObject> target_;
};

}  // namespace Engine
