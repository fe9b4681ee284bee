// Draws the canvases with a renderer, only when their picture has changed, and then only where it changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas_element.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_atlas.h"

namespace Engine {

class DamageAreas;
class Renderer;

class CanvasRenderer {
 public:
  // What the renderer must draw again for the list to be shown.
  struct Damage {
    bool isWhole = false;
    std::vector<PixelRect> areas;

    bool IsNone() const { return !isWhole && areas.empty(); }
  };

  explicit CanvasRenderer(Renderer& renderer) : renderer_(renderer) {}

  // Answers whether it drew. If not, the last picture still holds.
  bool Draw();
  // Brings the draw list up to date, and answers where its picture differs from the last one, which it takes to be
  // on the target; the caller draws it. An element whose paint has not changed keeps the quads it painted last.
  Damage Update();
  // Makes the next Draw draw everything.
  void Invalidate();

  const DrawList& LastDrawList() const { return shown_; }
  // The path of an element in the last list whose kept quads are not what it paints now, if there is one.
  std::optional<std::string> StaleElement();

 private:
  struct Drawn {
    uint64_t sceneRevision = 0;
    uint64_t atlasGeneration = 0;
    PixelRect bounds;
  };

  // All that an element paints from.
  struct Source {
    Handle<CanvasElement> element;
    Affine localToScreen;
    float alpha = 1;
    Rect clip;
    Rect rect;
    uint64_t revision = 0;

    bool operator==(const Source&) const = default;
  };

  struct PlacedQuad {
    DrawQuad quad;
    SDL_Texture* texture = nullptr;
    PixelRect clip;

    bool operator==(const PlacedQuad&) const = default;
  };

  // What one element painted in a list, as runs of the lists below.
  struct Painted {
    Source source;
    // Whether a later list may take its quads without painting it again.
    bool isKept = false;
    // Whether this list took them from the last one.
    bool isFromBefore = false;
    size_t firstQuad = 0;
    size_t quadCount = 0;
    size_t firstPicture = 0;
    size_t pictureCount = 0;
  };

  // The elements that paint, with what they paint from, from the back to the front.
  std::vector<Source> Sources() const;
  // Paints the list anew into `next_`, keeping the quads of the elements whose source is what it was when `canKeep`.
  // Gathers in `moved` the quads that differ from those of the same element in the last list, and answers whether the
  // same elements painted as then, in the same order; only then do the moved quads hold all that changed.
  bool BuildList(bool canKeep, DamageAreas& moved);
  const Painted* LastPaintOf(const Handle<CanvasElement>& element, size_t& cursor) const;

  Renderer& renderer_;
  std::optional<Drawn> drawn_;
  DrawList shown_;
  DrawList next_;
  // Each element's part of `shown_`, and the same for the list being built.
  std::vector<Painted> painted_;
  std::vector<PlacedQuad> quads_;
  std::vector<AtlasKey> pictures_;
  std::vector<Painted> nextPainted_;
  std::vector<PlacedQuad> nextQuads_;
  std::vector<AtlasKey> nextPictures_;
  DrawList scratch_;
};

}  // namespace Engine
