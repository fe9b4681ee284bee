// The check that a pack given by hand gets before the game starts, on the default pack and on packs with long chains
// of plots. The time per plot should stay level as the chains grow.
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include "config/encoding/config_pack.h"
#include "config/pack/playable.h"
#include "engine/fs/file_descriptor.h"
#include "pack/encoder.h"

namespace cfg::pack {
namespace {

using Plot::PlotDefine;

std::unique_ptr<Tables> DefaultTables() {
  auto tables = std::make_unique<Tables>();
  tables->Load(Tavix::ConfigPack(Engine::FileDescriptor(MORVATH_DEFAULT_PACK, O_RDONLY).ReadAll()));
  return tables;
}

// The default pack with a chain of `size` plots in the last year of the main story, each leading on to the next, and
// then to a death.
// With `round`, each plot tests an attribute: passing goes on, failing leaves, and the last passes back to the first.
std::string WithChain(int size, bool round) {
  const auto tables = DefaultTables();
  auto& plots = tables->Plot1_1.DataList;
  const int year = std::ranges::max(plots, {}, &PlotDefine::Index).Index;
  constexpr int kFirst = 900'000'000;
  const int exit = kFirst + size;
  for (int n = 0; n < size; ++n) {
    PlotDefine plot{.ID = kFirst + n, .Index = year, .Years = "终", .Content = {"山路还长。"}, .Pid = n == 0 ? 0 : 1};
    plot.IsHaveEvent = true;
    const int next = n + 1 < size ? kFirst + n + 1 : round ? kFirst : exit;
    if (round) {
      plot.TypeEvent = TypeEvent::SelectByAttrSingle;
      plot.AttrSingleNeedType = Role::AttrType::ZH;
      plot.AttrSingleNeedValue = 10;
      plot.ListEvent = {next, exit};
    } else {
      plot.TypeEvent = TypeEvent::Union;
      plot.ListEvent = {next};
    }
    plots.push_back(std::move(plot));
  }
  plots.push_back({.ID = exit, .Index = year, .Years = "终", .Content = {"山路到了头。"}, .Pid = 1});
  plots.back().IsHaveEvent = true;
  plots.back().TypeEvent = TypeEvent::Dead;
  return WritePack(*tables);
}

void CheckPack(benchmark::State& state, const std::string& bytes) {
  Tables tables;
  tables.Load(Tavix::ConfigPack(bytes));
  if (const auto errors = FindErrors(tables); !errors.empty())
    return state.SkipWithError(errors.front().ToString().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(FindErrors(tables));
}

void CheckTheDefaultPack(benchmark::State& state) {
  CheckPack(state, WritePack(*DefaultTables()));
}
BENCHMARK(CheckTheDefaultPack)->Unit(benchmark::kMillisecond);

void CheckAChainOfPlots(benchmark::State& state) {
  CheckPack(state, WithChain(static_cast<int>(state.range(0)), false));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CheckAChainOfPlots)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void CheckARoundOfPlots(benchmark::State& state) {
  CheckPack(state, WithChain(static_cast<int>(state.range(0)), true));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CheckARoundOfPlots)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cfg::pack
