#include "engine/render/warp.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/geometry.h"

namespace Engine {
namespace {

constexpr int kSize = 12;

// Each channel mixed on its own, across and then down, with weights in 256ths.
uint32_t Bilinear(const std::vector<uint32_t>& texture, float u, float v) {
  const auto x = static_cast<int>((u - 0.5F) * 256);
  const auto y = static_cast<int>((v - 0.5F) * 256);
  const auto at = [&](int column, int row) { return texture[(y / 256 + row) * kSize + x / 256 + column]; };
  uint32_t mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto channel = [&](int column, int row) { return static_cast<int>(at(column, row) >> shift & 0xFF); };
    const int across = x % 256;
    const int upper = (channel(0, 0) * (256 - across) + channel(1, 0) * across) >> 8;
    const int lower = (channel(0, 1) * (256 - across) + channel(1, 1) * across) >> 8;
    mixed |= static_cast<uint32_t>((upper * (256 - y % 256) + lower * (y % 256)) >> 8) << shift;
  }
  return mixed;
}

// Quads whose points are all exact in binary, so that the expected pixel can be computed directly.
TEST(WarpTest, EachCoveredPixelMixesItsFourNeighboursAndTheRestIsClear) {
  std::mt19937 random(3);
  std::vector<uint32_t> texture(kSize * kSize);
  for (uint32_t& pixel : texture) pixel = random();
  // A clear patch, as in a glow or a ring, where all four neighbours of a point are clear.
  for (int y = 4; y < 8; ++y) std::fill_n(texture.begin() + y * kSize + 4, 4, 0U);

  struct Case {
    const char* name;
    // The display point of the texture's point (1, 1), and where a step right and a step down in it lead.
    Vec2 origin;
    Vec2 across;
    Vec2 down;
    bool isTriangle = false;
  };
  const Case cases[] = {
      {"shifted by fractions", {3.25F, 2.5F}, {1, 0}, {0, 1}},
      {"mirrored and twice as large", {40.75F, 1.25F}, {-2, 0}, {0, 2}},
      {"turned a quarter", {30.5F, 4.25F}, {0, 1}, {-1, 0}},
      {"half of it", {3.25F, 2.5F}, {1, 0}, {0, 1}, true},
  };
  constexpr float kSpan = 8;  // texture pixels each way, from (1, 1)
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto corner = [&](float u, float v) {
      const Vec2 at = test.origin + test.across * u + test.down * v;
      return DrawVertex{at.x, at.y, {}, 1 + u, 1 + v};
    };
    DrawQuad quad{{corner(0, 0), corner(kSpan, 0), corner(kSpan, kSpan), corner(0, kSpan)}};
    if (test.isTriangle) quad.corners[3] = quad.corners[2];
    const PixelRect area = CoveredArea(quad, {0, 0, 64, 64});
    std::vector<uint32_t> target(static_cast<size_t>(area.width) * area.height, 0xDEADBEEF);
    std::vector<DrawnSpan> rows;
    Warp(quad, {{texture.data(), kSize}}, area, {target.data(), area.width}, rows);

    ASSERT_EQ(rows.size(), static_cast<size_t>(area.height));
    int covered = 0;
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        // The point of the quad, in steps across and down, that the pixel's middle shows.
        const Vec2 offset = Vec2{area.x + x + 0.5F, area.y + y + 0.5F} - test.origin;
        const float determinant = test.across.x * test.down.y - test.across.y * test.down.x;
        const float u = (offset.x * test.down.y - offset.y * test.down.x) / determinant;
        const float v = (offset.y * test.across.x - offset.x * test.across.y) / determinant;
        // A triangle spans its first, second and third corner: a step along its second side goes across and down.
        const float first = test.isTriangle ? u - v : u;
        const bool isInside = first >= 0 && v >= 0 && first < kSpan && v < kSpan && (!test.isTriangle || u <= kSpan);
        const uint32_t pixel = target[y * area.width + x];
        if (!isInside) {
          ASSERT_EQ(pixel, 0U) << x << "," << y;
          continue;
        }
        ++covered;
        ASSERT_EQ(pixel, Bilinear(texture, 1 + u, 1 + v)) << x << "," << y;
        ASSERT_GE(x, rows[y].first);
        ASSERT_LT(x, rows[y].end);
      }
    }
    EXPECT_GT(covered, 20);

    // Read from a part of a larger texture, copied apart, the same points give the same pixels.
    constexpr float kLeft = 3;
    constexpr float kTop = 5;
    DrawQuad placed = quad;
    for (DrawVertex& vertex : placed.corners) vertex.u += kLeft, vertex.v += kTop;
    std::vector<uint32_t> fromPart(target.size());
    std::vector<DrawnSpan> partRows;
    Warp(placed, {{texture.data(), kSize}, static_cast<int>(kLeft), static_cast<int>(kTop)}, area,
         {fromPart.data(), area.width}, partRows);
    EXPECT_EQ(fromPart, target);
    EXPECT_EQ(partRows, rows);
  }
}

}  // namespace
}  // namespace Engine
