// A frame of scrolling must cost the same however long the list is.
#include <benchmark/benchmark.h>

#include "engine/canvas/canvas.h"
#include "engine/core/runtime.h"
#include "engine/harness/harness.h"
#include "engine/templates/template.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"

namespace Engine {
namespace {

constexpr std::string_view kList = R"(
ScrollView: {}
RecyclingList:
  spacing: 16
  cell:
    anchor: top_fill
    height: 160
    Image: {color: "#141A22"}
    children: [{Text: {}}]
)";
constexpr float kStep = 60;
constexpr int kFramesEachWay = 100;

// Swings to and fro over the last rows, where anything that grows with the list's length would show most.
void ScrollFrame(benchmark::State& state) {
  const Runtime runtime;
  const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  const auto list = Template::Parse(kList, "List")->Instantiate(canvas)->GetComponent<RecyclingList>();
  list->SetItems<Component>(std::vector<int>(state.range(0)), [](Component& cell, int, int index) {
    cell.GetObject().GetComponentInChildren<Text>()->SetText("第 {:05} 年，你在山中静修。", index);
  });
  const Handle<ScrollView> scroll = list->GetScrollView();
  const bool draws = state.range(1) != 0;

  Harness harness;
  int frame = 0;
  for (auto _ : state) {
    const int fromEnd = std::abs(frame++ % (2 * kFramesEachWay) - kFramesEachWay);
    scroll->SetOffset(Axis::Vertical, scroll->Range(Axis::Vertical) - kStep * static_cast<float>(fromEnd));
    harness.Step();
    if (draws) benchmark::DoNotOptimize(harness.Capture());
  }
}
BENCHMARK(ScrollFrame)
    ->ArgNames({"rows", "drawn"})
    ->ArgsProduct({{100, 10'000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
