// Ballistics without air.
#pragma once

#include <vector>

#include "framework/components/projectile_arc_renderer.h"

namespace Tavix::ProjectileMath {

struct Launch {
  float speed;
  float time;  // until it comes down to the target
};

// `angle` is the elevation in degrees. Both results are NaN when it is too flat to reach the target.
Launch SetTargetWithAngle(Vec3 point, Vec3 target, float angle, Handle<ProjectileArcRenderer> arcRenderer = nullptr);

// `iterations` + 1 points of (distance, height). Here `angle` is in radians.
std::vector<Vec2> ProjectileArcPoints(int iterations, float speed, float distance, float gravity, float angle);

}  // namespace Tavix::ProjectileMath
