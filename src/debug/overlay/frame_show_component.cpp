#include "debug/overlay/frame_show_component.h"

#include "engine/format/arithmetic.h"

namespace Game {

void UIFrameShowComponent::OnStart() {
  TextShowFrame->SetText("{} FPS", Time::TargetFrameRate());
  TextShowMemory->SetText("已使用内存：");
  ButtonOpen->onClick.Set([this] { goPerformance->SetActive(!goPerformance->IsActiveSelf()); });
  ButtonShowFps->onClick.Set([this] { TextShowMemory->SetText("已占用内存：{}M", GetUseMemory()); });
}

void UIFrameShowComponent::OnUpdate() {
  seconds_ += Time::UnscaledDelta();
  ++frames_;
  if (seconds_ < 1) return;
  TextShowFrame->SetText("{} FPS {}ms", frames_, RoundToInt(10000.0 / frames_) / 10.0);
  frames_ = 0;
  seconds_ = 0;
}

}  // namespace Game
