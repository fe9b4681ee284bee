/*
 * Writes the arc into the object's own yz plane, then turns the object so that this plane runs
 * along the flight.
 */
#include "framework/components/projectile_arc_renderer.h"

#include "framework/components/projectile_math.h"

namespace Tavix {

void ProjectileArcRenderer::OnCreated() {
  lineRenderer_ = GetObject().GetOrAddComponent<LineRenderer>();
  // Kept because an invalid arc overwrites the line's color.
  initColor_ = lineRenderer_->color;
}

void ProjectileArcRenderer::UpdateArc(float speed, float distance, float gravity, float angle, Vec3 direction,
                                      bool valid) {
  lineRenderer_->positions.clear();
  for (const Vec2 point : ProjectileMath::ProjectileArcPoints(iterations, speed, distance, gravity, angle)) {
    lineRenderer_->positions.push_back({0, point.y, point.x});
  }
  // The direction should be level, since a slope would tilt the whole arc with it.
  SpatialTransform::Of(*this).rotation = Quaternion::LookRotation(direction);
  lineRenderer_->color = valid ? initColor_ : errorColor;
}

}  // namespace Tavix
