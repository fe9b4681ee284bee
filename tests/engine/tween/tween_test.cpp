/*
 * Checks tweens by stepping frames and comparing the object's position with values worked out by
 * hand. Step counts frames, 60 to the second, while FrameLoop::Step takes the length of one frame
 * in seconds. Note makes callbacks that append a mark to notes, which so records what ran and in
 * which order.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/core/frame_loop.h"
#include "engine/core/frame_time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  Vec2 Position() const { return object->Transform().AnchoredPosition(); }
  Tween MoveX(float to, float seconds) const { return Tweens::AnchorPosX(object, to, seconds).SetEase(Ease::Linear); }
  Action<> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  Handle<SceneObject> object = SceneObject::Create("Object");
  std::string notes;
};

TEST_F(TweenTest, StartsFromTheValueAtItsFirstStepAndCompletesOnceOnTheEndValue) {
  const Tween tween = Tweens::AnchorPosX(object, 110.1F, 1).OnComplete(Note('c'));
  object->Transform().SetAnchoredPosition({10.1F, 7});
  Step(30);
  // Half way in time the default ease has covered three quarters: 10.1 + 0.75 * 100 = 85.1. The
  // start is 10.1 and not 0 because the tween reads it at its first step.
  EXPECT_NEAR(Position().x, 85.1F, 0.01);
  Step(30);
  EXPECT_EQ(Position(), (Vec2{110.1F, 7}));
  EXPECT_FALSE(tween.IsActive());
  Step(5);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileGameTimeStands) {
  Time::SetScale(0);
  MoveX(100, 0.1F);
  Sequence().Append(Tweens::AnchorPosY(object, 50, 0.1F)).SetUnscaled();
  Step(10);
  EXPECT_EQ(Position(), (Vec2{0, 50}));
}

TEST_F(TweenTest, KillingOrLosingTheTargetEndsItWithoutCompletingAndWakesItsWaiter) {
  const Handle<CanvasGroup> group = object->AddComponent<CanvasGroup>();
  const Handle<SceneObject> doomed = SceneObject::Create("Doomed");
  const auto await = [](Tween tween) -> Task<> { co_await tween; };
  const Task<> faded = await(Tweens::Fade(group, 0, 1).SetEase(Ease::Linear).OnComplete(Note('f')));
  const Task<> scaled = await(Sequence().Append(Tweens::Scale(doomed, 2, 1)).AppendCallback(Note('s')));
  Step(30);
  EXPECT_FALSE(faded.IsDone() || scaled.IsDone());

  Tweens::Kill(object);
  DestroyImmediate(doomed);
  Tweens::Rotate(doomed, 90, 0.1F).OnComplete(Note('r'));
  Step(60);
  EXPECT_NEAR(group->Alpha(), 0.5F, 0.001);
  // Tweens that end early have to release whoever awaits them, or both tasks would hang, but their
  // callbacks must not run.
  EXPECT_TRUE(faded.HasSucceeded() && scaled.HasSucceeded());
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenThroughOneLongFrame) {
  Sequence()
      .Append(MoveX(100, 1).OnComplete(Note('a')))
      .Join(Tweens::AnchorPosY(object, 40, 2).SetEase(Ease::Linear))
      .AppendInterval(1)
      .AppendCallback(Note('b'))
      .Append(MoveX(0, 1))
      .OnComplete(Note('c'));
  FrameLoop::Step(0.25);
  EXPECT_EQ(Position(), (Vec2{25, 5}));
  Time::SetScale(13);
  // Thirteen times 0.25 s moves the sequence from 0.25 to 3.5 s. Within that one frame the joined
  // move ends at 2 s, the interval at 3 s, b runs, and the move back to 0 gets half way, to 50.
  FrameLoop::Step(0.25);
  EXPECT_EQ(Position(), (Vec2{50, 40}));
  EXPECT_EQ(notes, "ab");
  FrameLoop::Step(0.25);
  EXPECT_EQ(notes, "abc");
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  const Tween shake =
      Sequence().Append(MoveX(4, 0.5F)).Append(MoveX(-4, 0.5F)).AppendCallback(Note('.')).SetLoops(kLoopForever);
  Tweens::AnchorPosY(object, 100, 1).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo).OnComplete(Note('y'));
  // The shake takes 1 s a loop and starts again from 0: at 2.25 s it is half way from 0 to 4, thus
  // at 2. The other tween turns back at 1, 2 and 3 s and rests at 0 from 4 s on.
  const Vec2 eachThreeQuarters[] = {{0, 75}, {4, 50}, {2, 25}, {0, 100}, {0, 25}, {4, 0}};
  for (const Vec2 expected : eachThreeQuarters) {
    for (int i = 0; i < 3; ++i) FrameLoop::Step(0.25);
    EXPECT_EQ(Position(), expected);
  }
  EXPECT_EQ(notes, "....y");
  EXPECT_TRUE(shake.IsActive());
}

TEST_F(TweenTest, ACallbackMayStopEverythingAndStartAnew) {
  Sequence()
      .AppendCallback([this] {
        Tweens::KillAll();
        // Started after KillAll, this tween lives on, while the y tween made outside the callback
        // dies before it has moved anything.
        MoveX(9, 0);
      })
      .AppendCallback(Note('x'));
  Tweens::AnchorPosY(object, 50, 0);
  Step(2);
  EXPECT_EQ(Position(), (Vec2{9, 0}));
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AFailingSetterIsLoggedOnceAndStopsOnlyItsOwnTween) {
  Tweens::Float({}, 0, 1, 1, [] { throw std::runtime_error("broken setter"); });
  MoveX(5, 0.1F);
  Step(10);
  EXPECT_EQ(log.TakeErrors("broken setter"), 1U);
  EXPECT_EQ(Position().x, 5);
}

TEST_F(TweenTest, JumpsAndPunchesComeBackToWhereTheyBegan) {
  Tweens::LocalJump(object, {}, 30, 2, 1);
  Step(45);
  // Two jumps in 1 s peak at 0.25 and 0.75 s, and frame 45 is the second peak.
  EXPECT_NEAR(Position().y, 30, 0.01);
  Step(15);
  Tweens::PunchPosition(object, {20, 0}, 1);
  Step(30);
  EXPECT_NEAR(Position().x, 20, 0.01);
  Step(30);
  EXPECT_EQ(Position(), Vec2{});
}

}  // namespace
}  // namespace Engine
