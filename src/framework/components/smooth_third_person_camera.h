// Trails a target and keeps looking at it.
#pragma once

#include "framework/components/spatial_transform.h"

namespace Tavix {

class SmoothThirdPersonCamera : public Component {
 public:
  Handle<SpatialTransform> Target;
  float CameraSpeed = 0.125F;  // the share of the remaining way that one fixed step covers
  Vec3 CameraOffset;
  MORVATH_COMPONENT(Component, Target, CameraSpeed, CameraOffset)

 private:
  void OnFixedStep() override {
    SpatialTransform& self = SpatialTransform::Of(*this);
    self.position = Lerp(self.position, Target->position + CameraOffset, std::clamp(CameraSpeed, 0.0F, 1.0F));
    self.LookAt(Target->position);
  }
};

}  // namespace Tavix
