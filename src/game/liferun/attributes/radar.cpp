#include "game/liferun/attributes/radar.h"

#include <numbers>

namespace Game {

void Radar::SetRatio(std::vector<float> ratios) {
  ratioArray = std::move(ratios);
  SetVerticesDirty();
}

void Radar::OnPopulateMesh(Mesh& mesh) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  constexpr float kFirstAngle = kTurn / 16;
  const Vec2 size = Transform().Size();
  const float radius = std::min(size.x, size.y) / 2;
  for (int axis = 0; axis < pointCount; ++axis) {
    const float angle = kFirstAngle + kTurn / pointCount * axis;
    const float ratio = axis < std::ssize(ratioArray) ? ratioArray[axis] : 1;
    mesh.AddVertex(Vec2{std::sin(angle), std::cos(angle)} * (radius * ratio), GetColor());
  }
  if (pointCount < 3) return;
  // Fanned from the centre: a fan from a corner would spill over wherever the outline dips inwards.
  const int centre = mesh.AddVertex({}, GetColor());
  for (int axis = 0; axis < pointCount; ++axis) mesh.AddTriangle(centre, axis, (axis + 1) % pointCount);
}

}  // namespace Game
