// Decoding and linking a pack, and checking its links as the game does before it starts. The bytes per second should
// stay level as the pack grows.
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include "config/encoding/config_pack.h"
#include "config/links.h"
#include "engine/fs/file_descriptor.h"
#include "pack/compiler/compiler.h"
#include "pack/encoder.h"

namespace cfg {
namespace {

// Shaped like the real game: mostly plots with scattered ids, and some rows that link to items.
constexpr std::string_view kSource = R"(
Item:
  for: {n: 1..size}
  ID: n
  Name: 培元丹$(n)
  Icon: pill_$(n)
  Desc: 固本培元，入口微苦，回味是一笔不小的开销。
Consumable: {for: {n: 1..size}, ID: n, AddAttr: {TZ: 3, XW: n}}
Plot1_1:
  for: {n: 1..size}
  age: n % 100..n % 100 + 2
  Years: $(age)岁
  label: plot_$(n)
  text: 山道上，一个老道士拦住你，说你骨骼清奇，还欠他三文钱。
  choose:
    - {option: 还钱, text: 他收了钱，塞给你半卷残经，转身便没了踪影。, gain: {ZH: 2, stones: -3}}
    - {option: 不还, text: 老道士叹了口气，在一本很厚的账上记了一笔。}
)";

void TimeLoads(benchmark::State& state, const std::string& bytes) {
  std::optional<Tables> tables;
  for (auto _ : state) {
    // The game never unloads its tables, so freeing them is not counted.
    state.PauseTiming();
    tables.emplace();
    state.ResumeTiming();
    tables->Load(Tavix::ConfigPack(bytes));
  }
}

void LoadPack(benchmark::State& state) {
  pack::Compiler compiler;
  compiler.AddText(fmt::format("define: {{size: {}}}{}", state.range(0), kSource), "benchmark");
  const pack::Draft draft = compiler.Compile();
  if (!draft.problems.All().empty()) return state.SkipWithError(draft.problems.ToString().c_str());
  const std::string bytes = pack::WritePack(*draft.tables);
  TimeLoads(state, bytes);
  state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
  state.counters["pack_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(LoadPack)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMillisecond);

// On the default pack, next to the load of the same pack.
void CheckLinksOfTheDefaultPack(benchmark::State& state) {
  Tables tables;
  tables.Load(Tavix::ConfigPack(Engine::FileDescriptor(MORVATH_DEFAULT_PACK, O_RDONLY).ReadAll()));
  for (auto _ : state) RequireLinks(tables);
}
BENCHMARK(CheckLinksOfTheDefaultPack)->Unit(benchmark::kMillisecond);

void LoadTheDefaultPack(benchmark::State& state) {
  TimeLoads(state, Engine::FileDescriptor(MORVATH_DEFAULT_PACK, O_RDONLY).ReadAll());
}
BENCHMARK(LoadTheDefaultPack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cfg
