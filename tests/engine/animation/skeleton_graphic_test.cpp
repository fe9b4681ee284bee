/*
 * Plays a small skeleton, written out in the fixture, through SkeletonGraphic and compares what it
 * shows and reports. Events and completions are noted in one string, so a test checks their order
 * as well as their number, even when a handler changes or destroys the figure in the middle of a
 * clip.
 */
#include "engine/animation/skeleton_graphic.h"

#include "engine/core/frame_loop.h"
#include "engine/widgets/image.h"
#include "support/controls_test.h"

namespace Engine {
namespace {

class SkeletonGraphicTest : public ControlsTest {
 protected:
  void SetUp() override {
    AddAsset("animations/Hero.yaml", R"(
sprites: Theme/
parts:
  body: {sprite: Box, size: [100, 200], pivot: [0.5, 0]}
  halo: {parent: body, sprite: Glow, size: 40, pos: [30, 200], z: -1}
skins: {old: {body: Circle}}
animations:
  idle: {length: 0.1}
  strike: {length: 0.5, events: {0: begin, 0.25: hit}, root: {sx: -1}}
)");
    figure = Build("{size: 0, SkeletonGraphic: {data: Hero}}")->GetComponent<SkeletonGraphic>();
    figure->onEvent.Add([this](const std::string& name) { notes += name + " "; });
    figure->onComplete.Add([this] { notes += "end "; });
  }

  Handle<SkeletonGraphic> figure;
  std::string notes;
};

TEST_F(SkeletonGraphicTest, ShowsItsPartsInOrderAndACopyHasItsOwn) {
  figure->Play("strike");
  figure->SetSkin("old");
  EXPECT_EQ(top->Find("Parts")->Child(0)->Name(), "halo");
  // strike mirrors the root, so the halo's centre moves from x 30 to -30 and its left edge lies at
  // -50. Its top is 200 + 20 above the root, which is -220 with y counted downwards.
  EXPECT_EQ(BoxIn(top, top->Find("Parts/halo")), (std::array{-50, -220, 40, 40}));

  const Handle<SceneObject> copy = top->Clone(canvas);
  figure->SetData(nullptr);
  EXPECT_EQ(top->ChildCount(), 0U);
  EXPECT_EQ(copy->GetComponentsInChildren<Image>().size(), 2U);
  EXPECT_EQ(copy->Find("Parts/body")->GetComponent<Image>()->SpriteName(), "Circle");
}

TEST_F(SkeletonGraphicTest, EventsAndCompletionComeOnceForEachCycleWhateverTheFrameRate) {
  figure->PlayAt(1, true);
  Time::SetScale(5);
  // At five times the speed this one frame covers 1.1 seconds: two whole cycles of 0.5 and the
  // start of a third.
  FrameLoop::Step(0.22);
  EXPECT_EQ(notes, "begin hit end begin hit end begin ");
}

TEST_F(SkeletonGraphicTest, AOneShotHidesItselfAndPlaysAgainWhenShown) {
  figure->PlayOnceAndHide("strike");
  Step(29);
  EXPECT_TRUE(figure->IsActiveSelf());
  Step(40);
  EXPECT_FALSE(figure->IsActiveSelf());
  figure->SetActive(true);
  Step(70);
  EXPECT_EQ(notes, "begin hit end begin hit end ");
}

TEST_F(SkeletonGraphicTest, AHandlerMaySwapTheDataOrDestroyTheFigure) {
  // The recorder was added first, so begin is noted before the data goes. The clip's hit and end
  // then do not come, yet the task still completes.
  figure->onEvent.Add([this] { figure->SetData(""); });
  const Task<> interrupted = figure->PlayToEnd("strike");
  Step(60);
  EXPECT_EQ(notes, "begin ");
  EXPECT_TRUE(interrupted.HasSucceeded());

  figure->SetData("Hero");
  figure->onComplete.Add([this] { DestroyImmediate(top); });
  // idle is 0.1 long and could complete twice in this step, but the first completion destroys the
  // figure, so one end is noted.
  FrameLoop::Step(0.25);
  EXPECT_EQ(notes, "begin end ");
}

TEST_F(SkeletonGraphicTest, WhatIsMissingIsLoggedAndKeepsNobodyWaiting) {
  const Task<> played = figure->PlayToEnd("dance");
  Step(3);
  EXPECT_TRUE(played.HasSucceeded());
  EXPECT_EQ(notes, "end ");
  figure->PlayAt(2);
  figure->SetSkin("young");
  AddAsset("animations/Ghost.yaml", "parts: {body: Theme/Nothing}");
  figure->SetData("Ghost");
  for (const char* problem : {"'dance'", "position 2", "'young'", "'Theme/Nothing'"})
    EXPECT_EQ(log.TakeErrors(problem), 1U);
}

}  // namespace
}  // namespace Engine
