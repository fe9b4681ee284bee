// A picture in memory, with the few filters that drawing needs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

// Rows run from the top down.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  bool IsEmpty() const { return pixels.empty(); }
  bool IsOpaque() const;
  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // Half as wide and high, rounded up.
  Bitmap Halved() const;
  // One pixel larger on every side, repeating the edge, so that filtering never reads a neighbour in an atlas.
  Bitmap Padded() const;
  void Desaturate();
  // Gives clear pixels the colour of a visible neighbour. Filtering would otherwise darken every outline.
  void BleedEdges();

  // Throws when the file cannot be written.
  void WritePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace Engine
