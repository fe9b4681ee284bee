// Reads the tags <color=#RRGGBB>, <size=n>, <b> and <i>, which nest. Any other tag is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

struct StyledCharacter {
  char32_t character = 0;
  // Where it stands in the tagged text, counted in characters.
  int sourceIndex = 0;
  // Empty where the text's own colour or size holds.
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
};

// A tag left open lasts to the end, and a closing tag with nothing to close is dropped.
std::vector<StyledCharacter> ParseRichText(std::string_view text);
// Takes every character as it stands.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

// What the player reads.
std::string StripTags(std::string_view text);

}  // namespace Engine
