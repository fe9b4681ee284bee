/*
 * Averages frames over windows of about a second of unscaled time and writes the result to one
 * label. The memory figure is read only when its button is pressed.
 */
#include "debug/overlay/frame_show_component.h"

#include <unistd.h>

#include <fstream>

#include "engine/format/arithmetic.h"

namespace Game {

int UIFrameShowComponent::GetUseMemory() {
  // The second figure is the resident set, in pages.
  std::ifstream statm("/proc/self/statm");
  long long size = 0;
  long long resident = 0;
  const long page = sysconf(_SC_PAGESIZE);
  if (!(statm >> size >> resident) || page <= 0) return -1;
  return static_cast<int>(resident * page / (1024 * 1024));
}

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
  // Rounding tenths of a millisecond and then dividing by 10 keeps one decimal: 60 frames give
  // 166.67, then 167, then 16.7ms.
  TextShowFrame->SetText("{} FPS {}ms", frames_, RoundToInt(10000.0 / frames_) / 10.0);
  frames_ = 0;
  seconds_ = 0;
}

}  // namespace Game
