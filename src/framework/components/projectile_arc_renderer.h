// Lays a projectile's path into the line renderer of its object.
#pragma once

#include "framework/components/spatial_transform.h"

namespace Tavix {

class ProjectileArcRenderer : public Component {
 public:
  // `angle` is in radians.
  void UpdateArc(float speed, float distance, float gravity, float angle, Vec3 direction, bool valid);

  int iterations = 20;
  Color errorColor;
  MORVATH_COMPONENT(Component, iterations, errorColor)

 private:
  void OnCreated() override;

  Handle<LineRenderer> lineRenderer_;
  Color initColor_;
};

}  // namespace Tavix
