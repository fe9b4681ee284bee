// What many random packs cost: drawing them, and a whole delivery of them through to the gains dialog that shows it.
// Neither should grow much with the number of packs.
#include <benchmark/benchmark.h>

#include "drive/headless_game.h"
#include "game/items/bag/item_bag_system.h"
#include "game/mall/mall_system.h"
#include "ui/core/views.h"
#include "ui/dialogs/gains_dialog_view.h"

namespace Game {
namespace {

constexpr int kBlindBox = 19001;

void RandomPackDraw(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ItemBagSystem::GetRandomItems(kBlindBox, count));
}
BENCHMARK(RandomPackDraw)->Arg(1)->Arg(1000)->Arg(1001)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

// The order is credited as it arrives; the frames after it open the dialog, and the dialog's own share is timed too.
void RandomPackDelivery(benchmark::State& state) {
  HeadlessGame game;
  game.Boot();
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    MallSystem::BuyProductDirectly("gift", {{kBlindBox, count}}, "");
    game.Step(3);
    state.PauseTiming();
    for (const Handle<UIView>& dialog : GetViews(TypeId::Of<GainsDialogView>())) dialog->Close();
    game.WaitUntil([] { return !IsViewOpen<GainsDialogView>(); });
    state.ResumeTiming();
  }
}
BENCHMARK(RandomPackDelivery)->Arg(1)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Game
