/*
 * Converts points between world, screen and a rectangle's own space for an orthographic view, with
 * the way back from the screen taken from the inverse of the same transform.
 */
#include "engine/canvas/camera.h"

#include "engine/canvas/screen.h"

namespace Engine {

void Camera::SetOrthographicSize(float size) {
  // Zero and negative sizes are refused, since WorldToScreen divides by the size.
  if (size > 0 && std::exchange(orthographicSize_, size) != size) SceneObject::NoteVisibleChange();
}

Affine Camera::WorldToScreen() const {
  const float scale = Screen::kHeight / 2 / orthographicSize_;
  // The offset makes the camera's own position land on the centre of the screen.
  return {{scale, 0}, {0, scale}, Screen::kRect.Center() - Transform().WorldPosition() * scale};
}

Vec2 WorldToScreenPoint(Handle<Camera> camera, Vec2 worldPoint) {
  return camera ? camera->WorldToScreen().Point(worldPoint) : worldPoint;
}

Vec2 ScreenToWorldPoint(Handle<Camera> camera, Vec2 screenPoint) {
  return camera ? camera->WorldToScreen().Inverse().Point(screenPoint) : screenPoint;
}

Vec2 ScreenToLocalPoint(Handle<Camera> camera, const RectTransform& rect, Vec2 screenPoint) {
  return rect.WorldToLocal().Point(ScreenToWorldPoint(camera, screenPoint));
}

}  // namespace Engine
