/*
 * Turns each frame's input into moves along the camera's own axes. Yaw and pitch are running
 * angles that start at 0, and each turn rebuilds the rotation from them, so a rotation set
 * elsewhere is lost at the first turn.
 */
#include "framework/components/free_camera.h"

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/input/input.h"

namespace Tavix {
namespace {

// What a screen point of mouse travel, or a notch of the wheel, counts on its axis.
constexpr float kAxisSensitivity = 0.1F;

Vec3 KeyAxes(const Input& input) {
  const auto held = [&](auto... keys) { return (input.IsKeyHeld(keys) || ...) ? 1.0F : 0.0F; };
  return {held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::E) - held(Key::Q),
          held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

}  // namespace

void FreeCamera::OnUpdate() {
  const Input& input = Global<Input>();
  SpatialTransform& self = SpatialTransform::Of(*this);
  const Vec2 mouse = input.MouseDelta() * kAxisSensitivity;
  if (input.IsMouseHeld(lookAroundMouseButtonIndex_)) {
    yaw_ += lookSpeedH_ * mouse.x;
    // Positive pitch tips the forward axis down, hence the minus.
    pitch_ -= lookSpeedV_ * mouse.y;
    self.rotation = Quaternion::Euler({pitch_, yaw_, 0});
  }
  if (input.IsMouseHeld(dragCameraMouseButtonIndex_))
    self.Translate(Vec3{-mouse.x, -mouse.y, 0} * Time::Delta() * dragSpeed_);
  // Notches are a distance, not a rate, so frame time stays out: one notch moves 0.2 at the
  // default speed.
  self.Translate({0, 0, input.WheelDelta().y * kAxisSensitivity * zoomSpeed_});
  self.Translate(KeyAxes(input) * normalMoveSpeed_ * fastMoveFactor_ * Time::Delta());
}

}  // namespace Tavix
