// Draws every frame as a window does, only where it changed since the last, and then the same frame whole over it, so
// that a test sees any pixel that drawing in parts got wrong. Since each frame in parts is drawn over a right one, a
// fault shows in the very frame that makes it. It also paints again each element whose quads were kept from the frame
// before, which must paint them as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas_renderer.h"
#include "engine/render/renderer.h"

namespace Engine {

class RedrawCheck {
 public:
  RedrawCheck(int width, int height) : renderer_(width, height) {}

  // After a frame. Says how the frame drawn in parts went wrong, if it did.
  std::optional<std::string> Check();

  // How many frames were compared.
  int Compared() const { return compared_; }
  CanvasRenderer& InParts() { return screen_; }

  // Sees, and may change, the areas to be drawn again, as a test does that leaves one out to see it caught.
  void SetDamageFilter(std::function<void(std::vector<PixelRect>& areas)> filter) { damageFilter_ = std::move(filter); }

 private:
  Renderer renderer_;
  CanvasRenderer screen_{renderer_};
  std::function<void(std::vector<PixelRect>&)> damageFilter_;
  std::optional<uint64_t> checkedRevision_;
  int compared_ = 0;
};

}  // namespace Engine
