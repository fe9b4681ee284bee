/*
 * Solves the launch speed once at start, then either hands the velocity to the physics body or
 * moves the object itself in fixed steps.
 */
#include "framework/components/projectile.h"

#include "engine/core/frame_time.h"
#include "framework/components/projectile_math.h"

namespace Tavix {

void Projectile::OnStart() {
  const SpatialTransform& self = SpatialTransform::Of(*this);
  const float speed = ProjectileMath::SetTargetWithAngle(self.position, target->position, angle, arcRenderer).speed;
  // The solution gives only the speed. The direction is the way the object faces.
  launchVelocity_ = (is2D ? self.Right() : self.Forward()) * speed;
  if (gravityType == GravityType::Physics) GetComponent<PhysicsBody>()->velocity = launchVelocity_;
}

void Projectile::OnFixedStep() {
  if (gravityType != GravityType::Simulate) return;
  totalTime_ += Time::kFixedDelta;
  // Computed afresh from the launch velocity: after 0.5 s, y is 4.905 lower.
  const Vec3 velocity = launchVelocity_ + Vec3{0, -kGravity * totalTime_, 0};
  SpatialTransform& self = SpatialTransform::Of(*this);
  self.position += velocity * Time::kFixedDelta;
  self.rotation = Quaternion::Euler({0, 0, std::atan(velocity.y / velocity.x) / kRadiansPerDegree});
}

}  // namespace Tavix
