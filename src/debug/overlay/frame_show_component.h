// The frame-rate overlay: once a second it shows the frames counted and their average time.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/namespace.h"

namespace Game {

class UIFrameShowComponent : public Component {
 public:
  // The memory the process holds in RAM, in whole MiB; -1 where the system does not tell.
  static int GetUseMemory();

  Handle<Button> ButtonOpen, ButtonShowFps;
  Handle<SceneObject> goPerformance;
  Handle<Text> TextShowFrame, TextShowMemory;
  MORVATH_COMPONENT(Component, ButtonOpen, ButtonShowFps, goPerformance, TextShowFrame, TextShowMemory)

 private:
  void OnStart() override;
  void OnUpdate() override;

  int frames_ = 0;
  float seconds_ = 0;
};

}  // namespace Game
