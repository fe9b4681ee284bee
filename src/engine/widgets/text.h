// Shows text, wrapped at its rectangle's width and styled by tags (see rich_text.h). Nothing is ever cut off.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/layout/alignment.h"
#include "engine/layout/layout_source.h"
#include "engine/render/mesh.h"
#include "engine/text/text_layout.h"

namespace Engine {

// A second base for a component that moves or recolours the characters of the Text on its object.
class TextMeshModifier {
 public:
  // Six vertices for each character's cell: top left, top right, bottom right, bottom right, bottom left, top left.
  // After a change of its own settings the component calls the text's SetVerticesDirty.
  virtual void ModifyMesh(std::span<Vertex> vertices) = 0;

 protected:
  ~TextMeshModifier() = default;
};

class Text : public Graphic, public LayoutSource {
 public:
  static constexpr size_t kVerticesPerCharacter = 6;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  // SetText("Lv.{}", level)
  template <class First, class... Rest>
  void SetText(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
    SetText(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
  }
  // What the player reads, without the tags.
  std::string PlainText() const;

  // An installed typeface by its family; empty for the game's own.
  void SetFont(const std::string& family);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { Restyle(fontSize_, size); }
  // Above zero, a text that does not fit shrinks, down to this size.
  void SetMinFontSize(float size) { Restyle(minFontSize_, size); }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { Restyle(alignment_, alignment); }
  void SetLineSpacing(float factor) { Restyle(lineSpacing_, factor); }
  void SetWrap(bool wrap) { Restyle(wrap_, wrap); }
  bool IsRichText() const { return richText_; }
  void SetRichText(bool rich) { Restyle(richText_, rich); }
  void SetBold(bool bold) { Restyle(bold_, bold); }
  // See TextLayoutOptions.
  void SetAvoidsLoneLastCharacter(bool avoids) { Restyle(avoidsLoneLastCharacter_, avoids); }
  Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { Change(outlineColor_, color); }
  void SetOutlineWidth(float width) { Change(outlineWidth_, width); }

  // Both are right at once after any change. The width is that of the unwrapped text.
  float PreferredWidth() const;
  float PreferredHeight() const;

  // The size it is drawn at, after shrinking.
  float ShownFontSize() const { return fontSize_ * Fitted().options.scale; }
  size_t LineCount() const { return Fitted().layout.lines.size(); }
  // Whether it is wider or taller than its rectangle.
  bool Overflows() const;
  // The characters that the font cannot draw.
  std::string MissingGlyphs() const;

  // The cell of a character of GetText, in its own space: top left, top right, bottom right, bottom left. There is
  // none past the end or inside a tag.
  std::optional<std::array<Vec2, 4>> CharacterQuad(size_t index);
  // After the modifiers.
  std::span<const Vertex> Vertices();

  void Paint(Painter& painter) override;
  LayoutSizes Measure(Axis axis) override;

  MORVATH_COMPONENT(Graphic, text_, typeface_, fontSize_, minFontSize_, alignment_, lineSpacing_, wrap_, richText_,
                    bold_, outlineColor_, outlineWidth_)

 protected:
  void OnCreated() override { Invalidate(); }
  void OnEnabled() override { MarkLayoutDirty(GetObject()); }
  void OnDisabled() override { MarkLayoutDirty(GetObject()); }

 private:
  struct CachedLayout {
    TextLayoutOptions options;
    TextLayout layout;
  };

  template <class T>
  void Restyle(T& field, T value) {
    if (Change(field, value)) Invalidate();
  }

  void Invalidate();
  const std::vector<StyledCharacter>& Characters() const;
  CachedLayout LayOut(float maxWidth, float scale) const;
  float WrapWidth() const;
  const CachedLayout& Unshrunk() const;
  const CachedLayout& Fitted() const;
  bool Fits(const TextLayout& layout) const;
  void BuildVertices();
  void PaintGlyphs(Painter& painter, float outline);

  std::string text_;
  int typeface_ = 0;
  float fontSize_ = 36;
  float minFontSize_ = 0;
  Alignment alignment_ = Alignment::MiddleCenter;
  float lineSpacing_ = 1;
  bool wrap_ = true;
  bool richText_ = true;
  bool bold_ = false;
  bool avoidsLoneLastCharacter_ = true;
  Color outlineColor_ = Color::Clear();
  float outlineWidth_ = 3;

  // Each is worked out when it is first asked for.
  struct Cache {
    std::optional<std::vector<StyledCharacter>> characters;
    std::optional<float> preferredWidth;
    std::optional<CachedLayout> unshrunk;
    std::optional<CachedLayout> shrunk;
    Vec2 shrunkFor;
  };
  mutable Cache cache_;
  std::vector<Vertex> vertices_;
};

}  // namespace Engine
