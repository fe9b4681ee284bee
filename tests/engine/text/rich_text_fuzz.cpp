/*
 * Feeds arbitrary bytes through the rich text parser and the line breaker, and aborts when the
 * lines leave a gap, overlap or end early.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"

// Whatever the bytes, every character lands on exactly one line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Engine;
  static Font font;
  const auto text = ParseRichText({reinterpret_cast<const char*>(data), size});
  // The width follows from the input's length, 0 to 199, so lines narrower than one character
  // occur too.
  const TextLayout layout = LayOutText(text, {.fontSize = 36, .maxWidth = static_cast<float>(size % 200)}, font);
  int next = 0;
  for (const TextLine& line : layout.lines) {
    if (line.begin != next) std::abort();
    next = line.end;
  }
  if (next != std::ssize(text) || !std::isfinite(layout.height)) std::abort();
  return 0;
}
