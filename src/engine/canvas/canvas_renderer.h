// Draws the canvases with a renderer, and only when their picture has changed.
#pragma once

#include <optional>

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

 private:
  struct Drawn {
    uint64_t sceneRevision = 0;
    uint64_t atlasRevision = 0;
    PixelRect bounds;
  };

  void BuildList();

  Renderer& renderer_;
  std::optional<Drawn> drawn_;
  DrawList shown_;
  DrawList next_;
};

}  // namespace Engine
