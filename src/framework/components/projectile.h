// Flies to its target on a ballistic arc. It must face its launch direction when it starts.
#pragma once

#include "framework/components/projectile_arc_renderer.h"

namespace Tavix {

enum class ProjectileGravityType { Physics, Simulate };
MORVATH_ENUM(ProjectileGravityType, Physics, Simulate)

class Projectile : public Component {
 public:
  using GravityType = ProjectileGravityType;

  GravityType gravityType = GravityType::Simulate;
  bool is2D = false;  // flies along its right axis instead of its forward axis
  Handle<SpatialTransform> target;
  float angle = 45;
  OptionalHandle<ProjectileArcRenderer> arcRenderer;
  MORVATH_COMPONENT(Component, gravityType, is2D, target, angle, arcRenderer)

 private:
  void OnStart() override;
  void OnFixedStep() override;

  Vec3 launchVelocity_;
  float totalTime_ = 0;
};

}  // namespace Tavix
