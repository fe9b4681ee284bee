/*
 * Turns a pointer position on the track into a value from 0 to 1 and shows it through the fill and
 * the handle's anchors.
 */
#include "engine/widgets/slider.h"

namespace Engine {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping, so setting 1.5 on a full slider raises no event.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = value > 0 ? std::min(value, 1.0F) : 0;
  if (fill_) fill_->SetFillAmount(value_);
  if (!handle_) return;
  RectTransform& handle = handle_->Transform();
  handle.SetAnchors({value_, handle.AnchorMin().y}, {value_, handle.AnchorMax().y});
}

void Slider::OnDrag(const PointerEvent& event) {
  const RectTransform& track = handle_ ? handle_->Parent()->Transform() : Transform();
  if (!IsInteractable() || track.Size().x <= 0) return;
  SetValue((event.LocalPosition(track).x - track.LocalRect().min.x) / track.Size().x);
}

}  // namespace Engine
