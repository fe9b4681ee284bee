/*
 * Moves each letter's quad sideways in two passes: the first sums the widths and gaps, and the
 * second places the letters from the left, starting where the text's alignment puts a line of that
 * total width.
 */
#include "ui/components/text_spacing_one_line.h"

namespace Tavix {

namespace {

constexpr size_t kQuad = Text::kVerticesPerCharacter;

// A letter's first two vertices are its top corners.
float WidthOf(std::span<const Vertex> letter) {
  return letter[1].position.x - letter[0].position.x;
}

}  // namespace

void TextSpacingOneLine::SetTextSpacing(float spacing) {
  textSpacing_ = spacing;
  GetComponent<Text>()->SetVerticesDirty();
}

void TextSpacingOneLine::ModifyMesh(std::span<Vertex> vertices) {
  // Starting at minus one gap cancels the one after the last letter: three letters 10 wide with a
  // spacing of 2 make -2 + 3 * 12 = 34.
  float total = -textSpacing_;
  for (size_t i = 0; i < vertices.size(); i += kQuad) total += WidthOf(vertices.subspan(i)) + textSpacing_;

  const Rect box = Transform().LocalRect();
  float left = box.min.x + (box.Width() - total) * LeadingShare(GetComponent<Text>()->GetAlignment()).x;
  for (size_t i = 0; i < vertices.size(); i += kQuad) {
    const std::span<Vertex> letter = vertices.subspan(i, kQuad);
    // All of a letter's vertices take the same shift, which keeps its width.
    const float shift = left - letter[0].position.x;
    for (Vertex& vertex : letter) vertex.position.x += shift;
    left += WidthOf(letter) + textSpacing_;
  }
}

}  // namespace Tavix
