#include "ui/components/button_effect.h"

#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "ui/audio/audio_manager.h"

namespace Tavix {

namespace {

constexpr float kPressedScale = 0.9F;
constexpr float kShrinkSeconds = 0.1F;

}  // namespace

void ButtonEffect::OnPointerDown(const PointerEvent& /*event*/) {
  shrink_.Kill();
  shrink_ = Tweens::Float(this, 1, kPressedScale, kShrinkSeconds, {this, &ButtonEffect::SetFactor});
}

void ButtonEffect::OnPointerUp(const PointerEvent& event) {
  shrink_.Kill();
  SetFactor(1);
  // A press that turned into a scroll is no release.
  if (event.canceled || soundType == SoundType::None) return;
  PlaySound(fmt::format("SFX/Interactive{}.mp3", static_cast<int>(soundType)));
}

// A mirrored button stays mirrored.
void ButtonEffect::SetFactor(float factor) {
  if (!GetComponent<Button>()) return;
  const Vec2 scale = Transform().Scale();
  Transform().SetScale({std::copysign(factor, scale.x), std::copysign(factor, scale.y)});
}

}  // namespace Tavix
