/*
 * Scales the camera's orthographic size from the value found at start, so that repeated
 * adjustments don't compound.
 */
#include "framework/components/camera_adjustment.h"

namespace Tavix {

void CameraAdjustment::OnStart() {
  camera_ = GetComponent<Camera>();
  referenceScale_ = referenceResolution.x / referenceResolution.y;
  referenceOrthographicSize_ = camera_->OrthographicSize();
  Adjust();
}

void CameraAdjustment::OnUpdate() {
  if (checkEveryFrame) Adjust();
}

void CameraAdjustment::Adjust() {
  constexpr float kScreenScale = Screen::kWidth / Screen::kHeight;
  // A reference scale of 2 on a screen scale of 1.6 gives a factor of 1.25. Wider screens stay at
  // 1.
  camera_->SetOrthographicSize(referenceOrthographicSize_ * std::max(1.0F, referenceScale_ / kScreenScale));
}

}  // namespace Tavix
