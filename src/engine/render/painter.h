// What graphics paint with. It takes shapes in an object's own space and adds them to a draw list in display pixels.
#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/viewport.h"

namespace Engine {

class Texture;
class TextureAtlas;
struct AtlasEntry;
struct SpriteData;

struct PictureBrush {
  const Texture& texture;
  // How large the whole picture would be drawn. It decides how much of its detail is kept.
  Vec2 drawnSize;
  Color32 color;
  bool grey = false;
};

struct GlyphBrush {
  float size = 0;
  Color32 color;
  bool bold = false;
  bool italic = false;
  // Above zero, paints the silhouette grown by this much.
  float outline = 0;
  int typeface = 0;
};

class Painter {
 public:
  // Clockwise from the top left.
  using Corners = std::array<Vec2, 4>;
  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

  Painter(DrawList& list, TextureAtlas& atlas, const Viewport& viewport);

  // Moves on to another object. The clip is in screen points.
  void Begin(const Affine& localToScreen, float alpha, const Rect& clip);

  // False when none of `rect` would be seen.
  bool IsVisible(const Rect& rect) const { return !toPixels_.Bounds(rect).Intersect(clipBounds_).IsEmpty(); }

  void FillRect(const Rect& rect, Color color);
  void FillMesh(const Mesh& mesh);
  // `part` is in fractions of the picture, from its bottom left.
  void DrawPicture(const PictureBrush& brush, const Rect& rect, const Rect& part = kWholePicture);
  void DrawPicture(const PictureBrush& brush, const Corners& corners, const Corners& part);
  // The whole sprite in `rect`, which `placement` then moves, by fractions of a pixel too.
  void DrawSprite(const SpriteData& sprite, const Rect& rect, const Affine& placement, Color color, bool grey = false);
  // `pen` lies on the baseline, at the character's left.
  void DrawGlyph(const GlyphBrush& brush, char32_t character, Vec2 pen);

 private:
  // Whole pixels keep edges crisp, but would make a slow animation move in jerks.
  enum class Snap { ToPixels, No };

  void AddPicture(const PictureBrush& brush, const Corners& corners, const Corners& part, Snap snap);
  Color32 Faded(Color32 color) const;
  Corners ToPixels(Corners corners) const;
  void AddQuad(const Corners& pixels, Color32 color, const AtlasEntry* picture, const Corners& part,
               Snap snap = Snap::ToPixels);
  void AddPlain(DrawQuad quad);

  DrawList& list_;
  TextureAtlas& atlas_;
  Viewport viewport_;
  Affine toPixels_;
  float alpha_ = 1;
  PixelRect clip_;
  Rect clipBounds_;
  // Display pixels to a local unit: as drawn, and as glyphs are rasterised.
  float scale_ = 1;
  float glyphScale_ = 1;
};

}  // namespace Engine
