// What game code pays for the two things it does all the time: finding a system and sending an event.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "framework/architecture/architecture.h"

namespace Tavix {
namespace {

template <int>
struct Feature : AbstractSystem {};

struct Root : Architecture<Root> {
  void Init() override {
    [this]<int... kIds>(std::integer_sequence<int, kIds...>) {
      (RegisterSystem<Feature<kIds>>(), ...);
    }(std::make_integer_sequence<int, 40>());
  }
};

void LookUpSystem(benchmark::State& state) {
  const Runtime runtime;
  Root::Interface();
  for (auto _ : state) benchmark::DoNotOptimize(&GetSystem<Feature<7>>());
}
BENCHMARK(LookUpSystem);

void SendToHandlers(benchmark::State& state) {
  struct Tick {};
  const Runtime runtime;
  int64_t calls = 0;
  for (int i = 0; i < state.range(); ++i) RegisterEvent<Tick>([&] { ++calls; });
  for (auto _ : state) SendEvent(Tick{});
  state.SetItemsProcessed(calls);
}
BENCHMARK(SendToHandlers)->Arg(1)->Arg(16);

}  // namespace
}  // namespace Tavix
