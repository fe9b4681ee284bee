// What the red dots cost a grown account: in every frame (the budget is 50 µs), and at every change of the bag.
#include <benchmark/benchmark.h>

#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "game/progression/red_dots/red_dot_system.h"
#include "game/state/bag/item.h"

namespace Game {
namespace {

void RedDotChecksPerFrame(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  GrowAccount();
  auto& checks = GetSystem<RedDotSystem>();
  for (auto _ : state) checks.CheckEveryFrame();
}
BENCHMARK(RedDotChecksPerFrame)->Unit(benchmark::kMicrosecond);

void RedDotChecksPerItemChange(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  GrowAccount();
  for (auto _ : state) SendEvent<ItemTypeEvent>();
}
BENCHMARK(RedDotChecksPerItemChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game
