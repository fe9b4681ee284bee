// What one frame of a full screen costs with the software renderer, by how much of it changes.
#include <benchmark/benchmark.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/runtime.h"
#include "engine/layout/layout.h"
#include "engine/render/renderer.h"
#include "engine/templates/engine_components.h"
#include "engine/templates/template.h"
#include "engine/text/font.h"
#include "engine/widgets/text.h"

namespace Engine {
namespace {

// Counts the row that kScreen already holds, so the constructor adds only eight clones.
constexpr int kRows = 9;
// The code below looks up Panel and Rows/Row by these names, and the opening animation needs the
// CanvasGroup on Panel, so a change here must keep all three.
constexpr std::string_view kScreen = R"(
Image: {sprite: Theme/Night}
children:
  - name: Panel
    inset: [30, 300, 30, 120]
    Image: {sprite: Theme/Panel}
    CanvasGroup: {}
    children:
      - name: Rows
        inset: 40
        RectMask: {}
        VerticalLayoutGroup: {spacing: 12}
        children:
          - name: Row
            anchor: top_fill
            height: 170
            Image: {sprite: Theme/Card}
            children:
              - {anchor: left, pos: [16, 0], size: 132, Image: {sprite: CommonAtlas/Daoju_Di_1_3}}
              - inset: [170, 10, 230, 10]
                Text: {text: '雷雨夜，你在断崖下拾得一口古钟，钟声入耳，心头杂念尽去。<color=#5FC9A8>修为+24</color>',
                       alignment: MiddleLeft, color: '#F2EBDC'}
              - anchor: right
                pos: [-16, 0]
                size: [200, 88]
                Button: {}
                Image: {sprite: Theme/ButtonSmallMain}
                children: [{Text: {text: 领取}}]
)";

class FullScreen {
 public:
  // The members are built before this body runs, so runtime_ already exists when the first scene
  // object is created.
  FullScreen() {
    RegisterEngineComponents();
    const Handle<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    panel = Template::Parse(kScreen, "Screen")->Instantiate(&canvas->GetObject())->Find("Panel");
    const Handle<SceneObject> row = panel->Find("Rows/Row");
    for (int i = 1; i < kRows; ++i) row->Clone(row->Parent());
    // These frames run before Measure takes its starting counts, so the first work on a newly
    // built screen stays out of both the timing and the counters.
    Frame();
    Frame();
  }

  // Runs `change` and then one frame per iteration, both inside the timed loop, with `frame`
  // counting up from 0. Quads and batches describe the last draw list alone, while
  // glyphsRasterized and layouts are differences over the whole run and so depend on how many
  // iterations it had.
  void Measure(benchmark::State& state, const std::function<void(int frame)>& change) {
    const int64_t glyphs = Global<Font>().RasterizedCount();
    const uint64_t layouts = Layout::RebuildCount();
    for (int frame = 0; auto _ : state) {
      change(frame++);
      Frame();
    }
    state.counters["quads"] = screen_.LastDrawList().quads.size();
    state.counters["batches"] = screen_.LastDrawList().batches.size();
    state.counters["glyphsRasterized"] = Global<Font>().RasterizedCount() - glyphs;
    state.counters["layouts"] = Layout::RebuildCount() - layouts;
  }

  Handle<SceneObject> panel;

 private:
  // Steps the loop by a fixed sixtieth of a second, whatever the real time spent, so animations
  // advance equally on any machine. Drawing comes second so that it shows what the step changed.
  void Frame() {
    FrameLoop::Step(1.0 / 60);
    screen_.Draw();
  }

  Runtime runtime_;
  // Must stay above screen_, which is constructed from it; members are built in this order and
  // destroyed in reverse.
  Renderer renderer_{540, 1080};
  CanvasRenderer screen_{renderer_};
};

void UnchangedFrame(benchmark::State& state) {
  FullScreen().Measure(state, [](int) {});
}

void FrameWithAChangeOutOfSight(benchmark::State& state) {
  FullScreen screen;
  // Gets no component here, so turning it dirties a transform inside the panel without giving the
  // renderer anything new to show.
  const Handle<SceneObject> unseen = SceneObject::Create("Unseen", screen.panel);
  screen.Measure(state, [&](int frame) { unseen->Transform().SetRotation(frame); });
}

void FrameWithACounterTicking(benchmark::State& state) {
  FullScreen screen;
  const Handle<Text> counter = screen.panel->GetComponentInChildren<Text>();
  // The number differs in every frame, so the text is never set to what it already says.
  screen.Measure(state, [&](int frame) { counter->SetText("修为 {}", frame); });
}

void FrameWithEverythingMoving(benchmark::State& state) {
  FullScreen screen;
  // Alternates between 0 and 8, so each frame's position differs from the one before and the whole
  // panel moves.
  screen.Measure(state, [&](int frame) { screen.panel->Transform().SetAnchoredPosition({0, frame % 2 * 8.0F}); });
}

void FrameOfAnOpeningAnimation(benchmark::State& state) {
  constexpr int kFrames = 18;
  FullScreen screen;
  screen.Measure(state, [&](int frame) {
    // Climbs from 0.5 and starts over every 18 frames: frame 0 gives 0.5, frame 9 gives 0.75,
    // frame 17 about 0.97, and frame 18 is back at 0.5. The float factor comes first, which keeps
    // the division from being done in integers.
    const float progress = 0.5F + 0.5F * (frame % kFrames) / kFrames;
    screen.panel->Transform().SetScale(progress);
    screen.panel->GetComponent<CanvasGroup>()->SetAlpha(progress);
  });
}

void FrameWithALargeFigureSwaying(benchmark::State& state) {
  FullScreen screen;
  const auto figure = Template::Parse("{size: 800, Image: {sprite: Theme/Round}}", "Figure")->Instantiate(screen.panel);
  // Runs through 1 to 10 degrees and never reaches 0, so the picture is drawn turned in every
  // frame.
  screen.Measure(state, [&](int frame) { figure->Transform().SetRotation(1 + frame % 10); });
}

BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithAChangeOutOfSight)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithACounterTicking)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithEverythingMoving)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfAnOpeningAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithALargeFigureSwaying)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
