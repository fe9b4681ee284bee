/*
 * Solves a flight from its elevation, the level distance and the height difference, and samples
 * its path.
 */
#include "framework/components/projectile_math.h"

namespace Tavix::ProjectileMath {

Launch SetTargetWithAngle(Vec3 point, Vec3 target, float angle, Handle<ProjectileArcRenderer> arcRenderer) {
  const float height = target.y - point.y;
  // Taking the height out leaves y at 0, so the length is the level distance.
  const Vec3 horizontal = target - point - Vec3{0, height, 0};
  const float distance = horizontal.Length();
  const float radians = angle * kRadiansPerDegree;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);

  // The path's height at `distance` is set equal to `height` and solved for speed. At 45 degrees,
  // a level target 9.81 away needs a speed of 9.81.
  const float speed =
      distance * std::sqrt(kGravity) * std::sqrt(1 / cosine) / std::sqrt(2 * distance * sine - 2 * height * cosine);
  if (arcRenderer) arcRenderer->UpdateArc(speed, distance, kGravity, radians, horizontal, true);
  const float climb = speed * sine;
  // The larger root is the pass on the way down. The same example gives 1.41 s.
  return {speed, (climb + std::sqrt(climb * climb - 2 * kGravity * height)) / kGravity};
}

std::vector<Vec2> ProjectileArcPoints(int iterations, float speed, float distance, float gravity, float angle) {
  std::vector<Vec2> points;
  for (int i = 0; i <= iterations; ++i) {
    const float x = static_cast<float>(i) * distance / static_cast<float>(iterations);
    const float time = x / (speed * std::cos(angle));
    points.push_back({x, speed * std::sin(angle) * time - gravity * time * time / 2});
  }
  return points;
}

}  // namespace Tavix::ProjectileMath
