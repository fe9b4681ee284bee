// Draws every frame as a window does, only where it changed since the last, and then the same frame whole over it, so
// that a test sees any pixel that drawing in parts got wrong. Since each frame in parts is drawn over a right one, a
// fault shows in the very frame that makes it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/canvas/canvas_renderer.h"
#include "engine/render/renderer.h"

namespace Engine {

class RedrawCheck {
 public:
  RedrawCheck(int width, int height) : renderer_(width, height) {}

  // After a frame. Answers the first row where the two pictures differ, if they do.
  std::optional<int> Check();

  // How many frames were compared.
  int Compared() const { return compared_; }
  CanvasRenderer& InParts() { return screen_; }

 private:
  Renderer renderer_;
  CanvasRenderer screen_{renderer_};
  std::optional<uint64_t> checkedRevision_;
  int compared_ = 0;
};

}  // namespace Engine
