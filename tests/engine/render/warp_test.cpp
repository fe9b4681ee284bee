#include "engine/render/warp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/core/geometry.h"
#include "engine/render/damage.h"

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

// The plain form of the warp: one pixel at a time, each row stepped across in one pass. The fast one must give the
// very same pixels and spans.
struct Plain {
  std::vector<uint32_t> pixels;
  std::vector<DrawnSpan> rows;
};

Plain PlainWarp(const DrawQuad& quad, const std::vector<uint32_t>& texture, int stride, const PixelRect& area) {
  const auto spanned = [&](float DrawVertex::* x, float DrawVertex::* y) {
    const auto corner = [&](int index) { return Vec2{quad.corners[index].*x, quad.corners[index].*y}; };
    return Affine{corner(1) - corner(0), corner(3) - corner(0), corner(0)};
  };
  const Affine toDisplay = spanned(&DrawVertex::x, &DrawVertex::y);
  const Affine toUnit = toDisplay.Inverse();
  const Affine toTexture = spanned(&DrawVertex::u, &DrawVertex::v);
  const float maxSum = toDisplay.Determinant() == 0 ? -1 : quad.corners[2] == quad.corners[3] ? 1 : 2;
  Plain plain{std::vector<uint32_t>(static_cast<size_t>(area.width) * area.height), {}};
  for (int y = 0; y < area.height; ++y) {
    DrawnSpan drawn;
    Vec2 unit = toUnit.Point({area.x + 0.5F, area.y + y + 0.5F});
    for (int x = 0; x < area.width; ++x, unit += toUnit.xAxis) {
      if (!(unit.x >= 0 && unit.y >= 0 && unit.x < 1 && unit.y < 1 && unit.x + unit.y <= maxSum)) continue;
      if (drawn.end == 0) drawn.first = x;
      drawn.end = x + 1;
      const Vec2 at = toTexture.Point(unit);
      const auto column = static_cast<uint32_t>(static_cast<int32_t>((at.x - 0.5F) * 256));
      const auto line = static_cast<uint32_t>(static_cast<int32_t>((at.y - 0.5F) * 256));
      const auto texel = [&](uint32_t dx, uint32_t dy) {
        return texture[(line / 256 + dy) * stride + column / 256 + dx];
      };
      uint32_t mixed = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](uint32_t dx, uint32_t dy) { return texel(dx, dy) >> shift & 0xFF; };
        const uint32_t across = column % 256;
        const uint32_t down = line % 256;
        const uint32_t upper = (channel(0, 0) * (256 - across) + channel(1, 0) * across) >> 8;
        const uint32_t lower = (channel(0, 1) * (256 - across) + channel(1, 1) * across) >> 8;
        mixed |= ((upper * (256 - down) + lower * down) >> 8) << shift;
      }
      plain.pixels[y * area.width + x] = mixed;
    }
    plain.rows.push_back(drawn);
  }
  return plain;
}

// Quads turned, scaled, mirrored, halved and placed between pixels, over textures with clear patches, read from the
// whole texture and from a part of it copied apart, each with and without its clear texels counted, into rows with room
// after them that must stay as they were.
TEST(WarpTest, GivesThePixelsAndSpansOfThePlainWarp) {
  constexpr int kWidth = 48;
  constexpr int kHeight = 40;
  constexpr uint32_t kUntouched = 0xDEADBEEF;
  constexpr int kSlack = 5;
  std::mt19937 random(29);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  std::vector<uint32_t> texture(kWidth * kHeight);
  for (uint32_t& texel : texture) texel = random() % 3 == 0 ? 0 : static_cast<uint32_t>(random());
  for (int y = 8; y < 30; ++y) std::fill_n(texture.begin() + y * kWidth + 6, 30, 0U);
  for (int i = 0; i < 12; ++i) texture[(10 + i) * kWidth + 8 + 2 * i] = 0xFF000000U | static_cast<uint32_t>(random());

  int drawn = 0;
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    // A part of the texture, away from its edges by more than a texel, or all of it within its margin of one.
    const bool isAll = round % 6 == 5;
    const float u0 = isAll ? 1 : uniform(1.5F, kWidth / 2.0F);
    const float v0 = isAll ? 1 : uniform(1.5F, kHeight / 2.0F);
    const float u1 = isAll ? kWidth - 1 : uniform(u0 + 0.25F, kWidth - 1.5F);
    const float v1 = isAll ? kHeight - 1 : uniform(v0 + 0.25F, kHeight - 1.5F);
    const float turn = round % 8 == 0 ? 90.0F * static_cast<float>(round % 32 / 8) : uniform(0, 360);
    const float scaleX = uniform(0.3F, 2.5F) * (round % 5 == 1 ? -1.0F : 1.0F);
    const float scaleY = round % 37 == 3 ? 0.0F : uniform(0.3F, 2.5F) * (round % 7 == 2 ? -1.0F : 1.0F);
    const Affine place = Affine::From({uniform(20, 60), uniform(20, 60)}, turn, {scaleX, scaleY});
    const auto corner = [&](float u, float v) {
      const Vec2 at = place.Point({u - (u0 + u1) / 2, v - (v0 + v1) / 2});
      return DrawVertex{at.x, at.y, {}, u, v};
    };
    DrawQuad quad{{corner(u0, v0), corner(u1, v0), corner(u1, v1), corner(u0, v1)}};
    if (round % 4 == 3) quad.corners[3] = quad.corners[2];
    const PixelRect clip = round % 3 == 0
                               ? PixelRect{static_cast<int>(uniform(0, 50)), static_cast<int>(uniform(0, 50)),
                                           static_cast<int>(uniform(1, 40)), static_cast<int>(uniform(1, 40))}
                               : PixelRect{0, 0, 100, 100};
    const PixelRect area = CoveredArea(quad, clip);
    if (area.width <= 0 || area.height <= 0) continue;
    const Plain plain = PlainWarp(quad, texture, kWidth, area);

    // Without the pixel to spare beyond the texture's edge, which nothing reads.
    const PixelRect part = Intersect(SampledArea(quad), {0, 0, kWidth, kHeight});
    std::vector<uint32_t> copied(static_cast<size_t>(part.width) * part.height);
    for (int y = 0; y < part.height; ++y)
      std::copy_n(texture.begin() + (part.y + y) * kWidth + part.x, part.width, copied.begin() + y * part.width);
    // Each also with its clear texels counted, so that the warp passes over what reads only clear ones.
    const LitTexels wholeLit({texture.data(), kWidth}, kWidth, kHeight);
    const LitTexels partLit({copied.data(), part.width}, part.width, part.height);
    const TexelWindow windows[] = {{{texture.data(), kWidth}},
                                   {{texture.data(), kWidth}, 0, 0, &wholeLit},
                                   {{copied.data(), part.width}, part.x, part.y},
                                   {{copied.data(), part.width}, part.x, part.y, &partLit}};
    // Some rounds show only some of the columns, as a redraw does: the rest may stay clear.
    DrawnSpan shown{0, area.width};
    if (round % 3 == 1) {
      shown.first = static_cast<int>(uniform(0, static_cast<float>(area.width)));
      shown.end = static_cast<int>(uniform(static_cast<float>(shown.first), static_cast<float>(area.width) + 1));
    }
    for (const TexelWindow& window : windows) {
      const int stride = area.width + kSlack;
      std::vector<uint32_t> target(static_cast<size_t>(stride) * area.height, kUntouched);
      std::vector<DrawnSpan> rows(3, {1, 2});
      Warp(quad, window, area, {target.data(), stride}, rows, shown);
      ASSERT_EQ(rows, plain.rows) << "from " << (window.left == 0 ? "the whole texture" : "a part")
                                  << (window.lit ? ", counted" : "");
      for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
          const uint32_t expected = plain.pixels[y * area.width + x];
          const uint32_t pixel = target[y * stride + x];
          const bool isShown = x >= shown.first && x < shown.end;
          ASSERT_TRUE(pixel == expected || (!isShown && pixel == 0))
              << x << "," << y << " of " << area.width << "x" << area.height << ", showing " << shown.first << " to "
              << shown.end;
        }
        ASSERT_TRUE(std::all_of(target.begin() + y * stride + area.width, target.begin() + (y + 1) * stride,
                                [](uint32_t pixel) { return pixel == kUntouched; }))
            << "past row " << y;
      }
    }
    drawn += std::count_if(plain.pixels.begin(), plain.pixels.end(), [](uint32_t pixel) { return pixel != 0; });
  }
  EXPECT_GT(drawn, 20000);
}

}  // namespace
}  // namespace Engine
