// An orthographic camera, and conversions between world, screen and local points.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Camera : public Component {
 public:
  // Half the height that it sees, in world units. The default makes one unit 100 screen points.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);

  Affine WorldToScreen() const;

  MORVATH_COMPONENT(Component, orthographicSize_)

 private:
  float orthographicSize_ = 10.8F;
};

// With no camera, as on an overlay canvas, world points are screen points.
Vec2 WorldToScreenPoint(Handle<Camera> camera, Vec2 worldPoint);
Vec2 ScreenToWorldPoint(Handle<Camera> camera, Vec2 screenPoint);
Vec2 ScreenToLocalPoint(Handle<Camera> camera, const RectTransform& rect, Vec2 screenPoint);

}  // namespace Engine
