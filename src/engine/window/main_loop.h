// Runs the game in a real window.
#pragma once

#include <string>

#include "engine/canvas/canvas_renderer.h"
#include "engine/core/lifetime.h"
#include "engine/render/renderer.h"
#include "engine/window/quit_signals.h"
#include "engine/window/window.h"

namespace Engine {

class MainLoop {
 public:
  // Opens the window; needs a Runtime. Throws with a message for the player when there is no display or no font.
  explicit MainLoop(const std::string& title);

  // Steps and draws frames, at the target frame rate, more slowly at rest, or back to back while the frame loop is
  // hurried, until the window is closed, a quit signal comes or the game asks to quit. Then it runs the quit hooks.
  void Run();

 private:
  bool PollWindow();
  void Draw();

  QuitSignals quitSignals_;
  Window window_;
  Renderer renderer_;
  CanvasRenderer canvasRenderer_{renderer_};
  bool isVisible_ = true;
  bool hasFocus_ = window_.HasFocus();
  Lifetime life_;
};

}  // namespace Engine
