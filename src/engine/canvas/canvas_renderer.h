// Draws the canvases with a renderer, only when their picture has changed, and then only where it changed.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

class Renderer;

class CanvasRenderer {
 public:
  explicit CanvasRenderer(Renderer& renderer) : renderer_(renderer) {}

  // Answers whether it drew. If not, the last picture still holds.
  bool Draw();
  // Makes the next Draw draw.
  void Invalidate() { drawn_.reset(); }

  const DrawList& LastDrawList() const { return shown_; }

  // Sees, and may change, the areas to be drawn again, as a test does that leaves one out to see it caught.
  void SetDamageFilter(std::function<void(std::vector<PixelRect>& areas)> filter) { damageFilter_ = std::move(filter); }

 private:
  struct Drawn {
    uint64_t sceneRevision = 0;
    uint64_t atlasGeneration = 0;
    PixelRect bounds;
  };

  void BuildList();

  Renderer& renderer_;
  std::optional<Drawn> drawn_;
  DrawList shown_;
  DrawList next_;
  std::function<void(std::vector<PixelRect>&)> damageFilter_;
};

}  // namespace Engine
