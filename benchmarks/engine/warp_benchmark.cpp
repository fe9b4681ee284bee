// What turning one large picture costs without a graphics card: a ring of about 380 pixels across, clear inside and
// around, with a few lone specks, as the turning circle behind the immortal is.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/warp.h"

namespace Engine {
namespace {

constexpr int kSide = 256;
constexpr float kShown = 383;

std::vector<uint32_t> Ring() {
  std::vector<uint32_t> texels(kSide * kSide);
  std::mt19937 random(3);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float distance = std::hypot(x - kSide / 2.0F, y - kSide / 2.0F);
      const bool isLit = (distance > 90 && distance < 120) || random() % 40 == 0;
      texels[y * kSide + x] = isLit ? 0xC8000000U | (random() & 0xFFFFFF) : 0;
    }
  }
  return texels;
}

// The ring turned by `degrees` about a point between pixels, reading the texels inside its margin of one.
DrawQuad Turned(float degrees) {
  const Affine place = Affine::From({300.3F, 300.7F}, degrees, {kShown / (kSide - 4), kShown / (kSide - 4)});
  DrawQuad quad;
  const float corners[4][2] = {{2, 2}, {kSide - 2, 2}, {kSide - 2, kSide - 2}, {2, kSide - 2}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 at = place.Point({corners[i][0] - kSide / 2.0F, corners[i][1] - kSide / 2.0F});
    quad.corners[i] = {at.x, at.y, {255, 255, 255, 255}, corners[i][0], corners[i][1]};
  }
  return quad;
}

void WarpTurnedRing(benchmark::State& state) {
  std::vector<uint32_t> texels = Ring();
  const LitTexels lit({texels.data(), kSide}, kSide, kSide);
  std::vector<uint32_t> target(600 * 600);
  std::vector<DrawnSpan> rows;
  int step = 0;
  int64_t pixels = 0;
  for (auto _ : state) {
    const DrawQuad quad = Turned(static_cast<float>(step++ % 720) * 0.5F);
    const PixelRect area = CoveredArea(quad, {0, 0, 600, 600});
    Warp(quad, {{texels.data(), kSide}, 0, 0, &lit}, area, {target.data(), area.width}, rows);
    benchmark::DoNotOptimize(target.data());
    pixels += static_cast<int64_t>(area.width) * area.height;
  }
  state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}
BENCHMARK(WarpTurnedRing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
