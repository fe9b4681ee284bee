// The plain data of objects in space. The scene is flat, so nothing draws them and nothing simulates them.
#pragma once

#include "engine/scene/component.h"
#include "framework/components/space.h"

namespace Tavix {

inline constexpr float kGravity = 9.81F;

// A placement in world space.
class SpatialTransform : public Component {
 public:
  // Added when the component's object has none.
  static SpatialTransform& Of(const Component& sibling) {
    return *sibling.GetObject().GetOrAddComponent<SpatialTransform>();
  }

  Vec3 Right() const { return rotation * Vec3{1, 0, 0}; }
  Vec3 Forward() const { return rotation * Vec3{0, 0, 1}; }
  // Along its own axes.
  void Translate(Vec3 offset) { position += rotation * offset; }
  void LookAt(Vec3 point) { rotation = Quaternion::LookRotation(point - position); }

  Vec3 position;
  Quaternion rotation;
  MORVATH_COMPONENT(Component, position, rotation)
};

class PhysicsBody : public Component {
 public:
  Vec3 velocity;
  MORVATH_COMPONENT(Component, velocity)
};

class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;  // in its own space
  Color color;
  MORVATH_COMPONENT(Component, positions, color)
};

}  // namespace Tavix
