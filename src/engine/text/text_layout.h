// Breaks styled characters into lines by the Unicode rules, and places them.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/text/rich_text.h"

namespace Engine {

class Font;

struct TextLayoutOptions {
  float fontSize = 0;
  float maxWidth = std::numeric_limits<float>::infinity();
  // Multiplies the distance between baselines.
  float lineSpacing = 1;
  // Multiplies every size, those of tags too.
  float scale = 1;
  // The last line of a paragraph takes a character from the line above rather than hold one alone. A text that grows
  // at its end, as one being typed does, goes without: its lines would change as it grows.
  bool avoidsLoneLastCharacter = true;

  bool operator==(const TextLayoutOptions&) const = default;
};

struct PlacedCharacter {
  // From the start of its line.
  float x = 0;
  float advance = 0;
  float size = 0;
};

struct TextLine {
  // The characters from `begin` up to, but without, `end`.
  int begin = 0;
  int end = 0;
  // Without trailing spaces.
  float width = 0;
  // Down from the top of the text.
  float baseline = 0;
};

struct TextLayout {
  // One for each character given.
  std::vector<PlacedCharacter> characters;
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
};

TextLayout LayOutText(std::span<const StyledCharacter> text, const TextLayoutOptions& options, Font& font);

// True for spaces, line breaks and whatever else leaves no ink.
bool IsBlank(char32_t character);

}  // namespace Engine
