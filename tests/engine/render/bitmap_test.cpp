/*
 * Checks halving a picture and bleeding colour into its clear pixels. Halving is compared with a
 * plain reference computation, first on chosen quads and then over a random picture of odd size.
 * Bleeding is checked on pictures of a few pixels with known results.
 */
#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

namespace Engine {
namespace {

// The mean of four pixels weighted by their alpha, as halving defines it, written out the long way.
Color32 WeightedMean(const std::array<Color32, 4>& quad) {
  unsigned alpha = 0;
  std::array<unsigned, 3> sums{};
  for (const Color32 pixel : quad) {
    alpha += pixel.a;
    sums[0] += pixel.r * pixel.a;
    sums[1] += pixel.g * pixel.a;
    sums[2] += pixel.b * pixel.a;
  }
  // Four clear pixels have no weight to divide by, so the result is clear black, whatever colours
  // they carried.
  if (alpha == 0) return {0, 0, 0, 0};
  // Adding half the divisor rounds to nearest, with halves going up. One red of 2 among four solid
  // pixels gives (510 + 510) / 1020 = 1, while a red of 1 gives (255 + 510) / 1020 = 0.
  const auto channel = [&](unsigned sum) { return static_cast<uint8_t>((sum + alpha / 2) / alpha); };
  return {channel(sums[0]), channel(sums[1]), channel(sums[2]), static_cast<uint8_t>((alpha + 2) / 4)};
}

Bitmap Quad(const std::array<Color32, 4>& quad) {
  Bitmap picture(2, 2);
  picture.pixels.assign(quad.begin(), quad.end());
  return picture;
}

// Solid quads are the common case, and the ones whose rounding is easiest to get wrong.
TEST(BitmapTest, HalvingTakesTheWeightedMeanOfEachQuad) {
  const std::vector<std::array<Color32, 4>> quads = {
      {{{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}}},
      {{{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {254, 255, 253, 255}}},
      {{{1, 0, 3, 255}, {0, 0, 0, 255}, {0, 1, 0, 255}, {0, 0, 0, 255}}},
      {{{2, 1, 0, 255}, {0, 1, 0, 255}, {0, 0, 2, 255}, {0, 0, 0, 255}}},
      {{{10, 20, 30, 255}, {11, 21, 31, 255}, {12, 22, 32, 255}, {13, 23, 33, 255}}},
      {{{200, 0, 0, 255}, {0, 200, 0, 0}, {0, 0, 200, 0}, {9, 9, 9, 0}}},
      {{{200, 0, 0, 254}, {0, 200, 0, 255}, {0, 0, 200, 255}, {9, 9, 9, 255}}},
      {{{7, 7, 7, 0}, {8, 8, 8, 0}, {9, 9, 9, 0}, {1, 1, 1, 0}}},
      {{{255, 0, 0, 1}, {0, 255, 0, 128}, {0, 0, 255, 255}, {40, 40, 40, 255}}},
  };
  for (const auto& quad : quads) {
    EXPECT_EQ(Quad(quad).Halved().pixels, std::vector{WeightedMean(quad)});
  }

  // Mostly solid, with some faint and some clear pixels, over an odd size whose last row and column stand alone.
  std::mt19937 random(7);
  // The generator's fixed seed gives the same picture on each run. Half of the alphas are 255.
  Bitmap picture(37, 23);
  for (Color32& pixel : picture.pixels) {
    const auto byte = [&] { return static_cast<uint8_t>(random()); };
    const uint8_t alphas[] = {255, 255, 255, 255, 0, 1, 128, 254};
    pixel = {byte(), byte(), byte(), alphas[random() % std::size(alphas)]};
  }
  const Bitmap half = picture.Halved();
  ASSERT_EQ(half.width, 19);
  ASSERT_EQ(half.height, 12);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // Past the edge the last column or row is used twice: for x = 18 both columns are 36, the
      // last of 37.
      const int right = std::min(2 * x + 1, picture.width - 1);
      const int lower = std::min(2 * y + 1, picture.height - 1);
      const std::array quad{picture.At(2 * x, 2 * y), picture.At(right, 2 * y), picture.At(2 * x, lower),
                            picture.At(right, lower)};
      ASSERT_EQ(half.At(x, y), WeightedMean(quad)) << x << ", " << y;
    }
  }
}

TEST(BitmapTest, BleedingColoursOnlyClearPixels) {
  Bitmap solid(3, 1);
  // The middle pixel has an alpha of just 1, yet it is not clear, so its colour must stay.
  solid.pixels = {{1, 2, 3, 255}, {4, 5, 6, 1}, {7, 8, 9, 255}};
  const Bitmap before = solid;
  solid.BleedEdges();
  EXPECT_EQ(solid.pixels, before.pixels);

  Bitmap edged(3, 2);
  edged.pixels = {{1, 2, 3, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  edged.BleedEdges();
  // A clear neighbour takes over the colour but keeps its alpha of 0, so the picture looks the
  // same.
  EXPECT_EQ(edged.At(1, 0), (Color32{1, 2, 3, 0}));
  EXPECT_EQ(edged.At(0, 1), (Color32{1, 2, 3, 0}));
  EXPECT_EQ(edged.At(0, 0), (Color32{1, 2, 3, 255}));
}

}  // namespace
}  // namespace Engine
