#include "engine/core/rest.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/core/frame_loop.h"
#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/harness/redraw_check.h"
#include "engine/input/event_system.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "support/controls_test.h"

namespace Engine {
namespace {

// Nothing here moves by itself but endless loops of each kind: a tween that turns for ever, an animator state that
// loops, and a figure's looping animation. What else it holds serves to disturb it.
constexpr std::string_view kScene = R"(
children:
  - {name: Spinner, pos: [-250, 500], size: 260, Image: {color: '#C84'}}
  - name: Breath
    pos: [250, 500]
    size: 260
    Image: {color: '#4C8'}
    Animator: {layers: [{breathe: {loop: true, length: 1.3, .: {y: [0, 90, 0], alpha: [1, 0.4, 1]}}, nod: {length: 0.4, .: {rot: [0, 30]}}, drift: {length: 7, .: {x: [0, 50]}}}]}
  - {name: Figure, pos: [0, -200], size: 0, SkeletonGraphic: {data: Sitter}}
  - name: List
    anchor: bottom
    pos: [0, 300]
    size: [600, 300]
    ScrollView: {vertical: true, horizontal: false, content: Content}
    children: [{name: Content, anchor: top_fill, height: 1200, Image: {color: '#448'}}]
)";

class RestTest : public ControlsTest {
 protected:
  void SetUp() override { Begin(); }

  // In a new run too, which forgets the assets and the canvas.
  void Begin() {
    if (!canvas) {
      canvas = SceneObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
    }
    AddAsset("animations/Sitter.yaml", R"(
sprites: Theme/
parts: {body: {sprite: Box, size: [300, 420]}}
animations:
  sway: {length: 2.1, body: {rot: [-10, 10, -10], x: [0, 60, 0]}}
  bow: {length: 0.5, body: {sy: [1, 0.8]}}
  rise: {length: 7, body: {y: [0, 50]}}
)");
    Build(kScene);
    Tweens::Rotate(top->Find("Spinner"), 360, 1.7F).SetEase(Ease::Linear).SetLoops(kLoopForever);
  }

  // Steps one frame as the window does, at the rate that the frame before left.
  static void StepAsWindow(bool hasFocus = true) { FrameLoop::Step(1.0 / Rest::FrameRate(hasFocus)); }

  static void StepUntilResting() {
    for (int frame = 0; frame < 1000 && !Rest::IsResting(); ++frame) StepAsWindow();
  }
};

TEST_F(RestTest, LeftAloneWithItsLoopsTheGameRestsAfterFiveSecondsAndSlowerWithoutTheFocus) {
  // The scene's last change other than a loop was in its first frame, when its animator entered its state.
  Step(299);
  EXPECT_FALSE(Rest::IsResting());
  EXPECT_EQ(Rest::FrameRate(true), 60);
  Step();
  EXPECT_TRUE(Rest::IsResting());
  EXPECT_EQ(Rest::FrameRate(true), Rest::kFrameRate);
  EXPECT_EQ(Rest::FrameRate(false), Rest::kUnfocusedFrameRate);

  // Never faster at rest than the target.
  for (const auto& [target, focused, unfocused] : {std::tuple{120, 30, 10}, {20, 20, 10}, {8, 8, 8}}) {
    Time::SetTargetFrameRate(target);
    EXPECT_EQ(Rest::FrameRate(true), focused) << target;
    EXPECT_EQ(Rest::FrameRate(false), unfocused) << target;
  }
}

TEST_F(RestTest, InputOrAnyOtherMotionBringsBackTheTargetRateInTheFrameItHappens) {
  const auto post = [](InputEvent event) {
    Global<EventSystem>();
    Global<Input>().Post(std::move(event));
  };
  const std::pair<const char*, std::function<void()>> stirs[] = {
      {"a press", [&] { post(PointerInput{PointerPhase::Began, kScreenCenter}); }},
      {"a hover", [&] { post(PointerInput{PointerPhase::Moved, kScreenCenter}); }},
      {"a key", [&] { post(KeyInput{Key::Enter}); }},
      {"the wheel", [&] { post(WheelInput{kScreenCenter, {0, 1}}); }},
      {"a tween", [&] { Tweens::AnchorPosX(top->Find("Spinner"), 0, 0.5F); }},
      {"a state played once", [&] { At<Animator>("Breath")->Play("nod"); }},
      {"a figure played once", [&] { At<SkeletonGraphic>("Figure")->Play("bow"); }},
      {"a figure's new loop", [&] { At<SkeletonGraphic>("Figure")->Play("bow", true); }},
      {"a scroll", [&] { At<ScrollView>("List")->SetNormalizedPosition(Axis::Vertical, 0.5F); }},
  };
  for (const auto& [stir, make] : stirs) {
    SCOPED_TRACE(stir);
    RestartEngine();
    Begin();
    Time::SetTargetFrameRate(120);
    StepUntilResting();
    ASSERT_TRUE(Rest::IsResting());
    make();
    StepAsWindow();
    EXPECT_EQ(Rest::FrameRate(true), 120);
  }
}

TEST_F(RestTest, WhatPlaysOnceKeepsTheFullRateUntilFiveSecondsAfterItEnds) {
  const std::pair<const char*, std::function<void()>> plays[] = {
      {"a tween", [&] { Tweens::AnchorPosX(top->Find("Spinner"), 0, 7); }},
      {"a sequence", [&] { Sequence().AppendInterval(3).Append(Tweens::AnchorPosX(top->Find("Spinner"), 0, 4)); }},
      {"an animator state", [&] { At<Animator>("Breath")->Play("drift"); }},
      {"a figure", [&] { At<SkeletonGraphic>("Figure")->Play("rise"); }},
  };
  for (const auto& [play, make] : plays) {
    SCOPED_TRACE(play);
    RestartEngine();
    Begin();
    make();
    StepSeconds(7 + 5 - 0.1);
    EXPECT_FALSE(Rest::IsResting());
    StepSeconds(0.2);
    EXPECT_TRUE(Rest::IsResting());
  }
}

TEST_F(RestTest, APressCountsAsInputForAsLongAsItIsHeld) {
  player.Send(PointerInput{PointerPhase::Began, kScreenCenter});
  StepSeconds(8);
  EXPECT_FALSE(Rest::IsResting());
  player.Send(PointerInput{PointerPhase::Ended, kScreenCenter});
  StepSeconds(5 - kFrame);
  EXPECT_FALSE(Rest::IsResting());
  Step();
  EXPECT_TRUE(Rest::IsResting());
}

// At a tenth of a second a frame, a sum of the frames' steps, each rounded to a float, runs ahead of the clock by a
// hundredth of a degree within the half hour; the loop keeps to the clock.
TEST_F(RestTest, ALoopStandsWhereTheClockSaysHoweverTheFramesFell) {
  const double began = Time::Real();
  for (int frame = 0; frame < 20000; ++frame) FrameLoop::Step(0.1);
  const double turns = (Time::Real() - began) / 1.7F;
  EXPECT_NEAR(top->Find("Spinner")->Transform().Rotation(), 360 * (turns - std::floor(turns)), 0.002);
}

TEST_F(RestTest, AFrameDrawnAtRestIsTheFrameTheFullRateDrawsAtThatMoment) {
  constexpr double kSeconds = 12;
  Harness atRestPictures(135, 270);
  // Stepping as the window does, woken for a while by a key that moves nothing: what is drawn at rest, by the time.
  std::map<double, Bitmap> atRest;
  RedrawCheck inParts(135, 270);
  while (Time::Real() < kSeconds) {
    if (Rest::IsResting() && Time::Real() > 5.5 && Time::Real() < 6) atRestPictures.Press(Key::Shift);
    const bool wasResting = Rest::IsResting();
    StepAsWindow();
    // Drawn only where it changed, each frame is whole as well, across each change of rate.
    ASSERT_EQ(inParts.Check(), std::nullopt) << Time::Real();
    if (wasResting) atRest.emplace(Time::Real(), atRestPictures.Capture());
  }

  RestartEngine();
  Begin();
  // A picture of its own, since the pictures of the first run still lie where it placed them.
  Harness again(135, 270);
  int compared = 0;
  while (Time::Real() < kSeconds) {
    Step();
    const auto same = atRest.find(Time::Real());
    if (same == atRest.end()) continue;
    ++compared;
    ASSERT_EQ(again.Capture().pixels, same->second.pixels) << "at " << Time::Real() << " s";
  }
  // The sums of steps of a 30th and of a 60th meet exactly at a good few moments, all in the first rest.
  EXPECT_GE(compared, 10);
}

}  // namespace
}  // namespace Engine
