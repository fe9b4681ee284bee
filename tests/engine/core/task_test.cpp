/*
 * Runs coroutine tasks, routines and timers against a clock that the test moves by hand. A task
 * runs on even when the Task returned for it is dropped, and Step plays the frames in which
 * waiting ones resume. Several tests write to a shared Trail, whose order shows who resumed when.
 */
#include "engine/core/task.h"

#include <gmock/gmock.h>

#include "engine/core/routine.h"
#include "engine/core/timer.h"
#include "engine/core/wait.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using TaskTest = EngineTest;
using Trail = std::shared_ptr<std::vector<std::string>>;

Trail NewTrail() {
  return std::make_shared<std::vector<std::string>>();
}

Task<int> SevenAfter(double seconds, Clock clock = Clock::Game) {
  co_await Delay(seconds, clock);
  co_return 7;
}

Task<> FailNextFrame() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

// Takes the trail by value, so that the coroutine's own copy keeps it alive across the wait.
Task<> Note(Trail trail, std::string note, Task<> after) {
  co_await after;
  trail->push_back(note);
}

struct Screen : Owner {
  Task<> NoteAfter(Trail trail, Task<> awaited) {
    co_await awaited;
    trail->push_back("screen");
  }
};

TEST_F(TaskTest, DelaysFollowTheirOwnClock) {
  Time::SetScale(0);
  const Task<int> game = SevenAfter(0.5);
  const Task<int> real = SevenAfter(0.5, Clock::Real);
  // Half a second is 30 frames of a 60th: 29 are too few and the next is enough. At scale 0 the
  // game clock stands still, so its delay does not end.
  Step(29);
  EXPECT_FALSE(real.IsDone());
  Step();
  EXPECT_EQ(real.Result(), 7);
  EXPECT_FALSE(game.IsDone());
}

TEST_F(TaskTest, WaitersResumeInPhaseOrder) {
  const Trail trail = NewTrail();
  const auto after = [](Phase phase) -> Task<> { co_await Yield(phase); };
  Note(trail, "end", after(Phase::EndOfFrame));
  Note(trail, "update", after(Phase::Update));
  Note(trail, "start", after(Phase::FrameStart));
  Step();
  EXPECT_THAT(*trail, ElementsAre("start", "update", "end"));
}

TEST_F(TaskTest, AnErrorIsLoggedOnceAndOnlyWhenNobodyCatchesIt) {
  // Nobody awaits this Note, so the error passing through it is logged; the task below catches its
  // own and adds nothing to the log.
  Note(NewTrail(), "never", FailNextFrame());
  const Task<bool> caught = []() -> Task<bool> {
    try {
      co_await FailNextFrame();
    } catch (const std::runtime_error&) {
      co_return true;
    }
    co_return false;
  }();
  Step();
  EXPECT_TRUE(caught.Result());
  EXPECT_EQ(log.TakeErrors("boom"), 1);
}

TEST_F(TaskTest, AMemberTaskEndsWithItsOwnerWhileTheWorkItAwaitedGoesOn) {
  const Trail trail = NewTrail();
  const TaskSource<> signal;
  auto screen = std::make_unique<Screen>();
  const Task<> owned = screen->NoteAfter(trail, Note(trail, "work", signal.GetTask()));
  const Task<> follower = Note(trail, "follower", owned);
  // Ends NoteAfter at its wait. The follower ends too, without writing its note, while the work
  // task waits on for the signal.
  screen.reset();
  Step();
  EXPECT_TRUE(follower.IsDone());
  signal.SetResult();
  EXPECT_THAT(*trail, ElementsAre("work"));
}

TEST_F(TaskTest, TearingDownFreesWaitingTasksWithoutResumingThem) {
  const Trail trail = NewTrail();
  Note(trail, "outer", Note(trail, "inner", TaskSource<>().GetTask()));
  RestartEngine();
  EXPECT_TRUE(trail->empty());
  // The waiting coroutines held copies of the trail; a count of 1 shows that those are gone.
  EXPECT_EQ(trail.use_count(), 1);
}

Routine CountFrames(std::shared_ptr<int> count) {
  // Counts after each wait, so the number is that of the frames passed since the start.
  for (;; ++*count) co_await WaitForNextFrame();
}

TEST_F(TaskTest, StoppingARoutineStopsTheOneItAwaits) {
  const auto count = std::make_shared<int>(0);
  const auto outer = [](std::shared_ptr<int> counter) -> Routine { co_await CountFrames(counter); };
  const Task<> running = outer(count).Start({});
  Step(3);
  running.Cancel();
  Step(3);
  EXPECT_EQ(*count, 3);
}

TEST_F(TaskTest, AWorkerHandsBackItsValueOrError) {
  const Task<int> value = RunOnWorker([] { return 42; });
  const Task<> failure = RunOnWorker([] { throw std::range_error("far"); });
  Step();
  EXPECT_EQ(value.Result(), 42);
  EXPECT_THROW(failure.Result(), std::range_error);
}

TEST_F(TaskTest, TimersCompleteLoopAndCancelThemselves) {
  int instant = 0;
  Timer::Start(0, [&] { ++instant; });
  // A timer of 0 runs its callback inside Start, before any step.
  EXPECT_EQ(instant, 1);

  int rounds = 0;
  Timer looping;
  // looping is declared beforehand so that the callback can name it and cancel its own timer in
  // the third round.
  looping = Timer::Start(0.25, [&] { ++rounds == 3 ? looping.Cancel() : void(); }, {.loop = true});
  Lifetime owner;
  Timer::Start(1, [] { ADD_FAILURE() << "outlived its owner"; }, {.owner = owner.Watch()});
  StepSeconds(0.6);
  EXPECT_EQ(rounds, 2);
  // Rounds fell at 0.25 and 0.5, so the third is due at 0.75, which is 0.15 after 0.6.
  EXPECT_NEAR(looping.Remaining(), 0.15, 1e-4);
  owner.End();
  StepSeconds(2);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(instant, 1);
}

}  // namespace
}  // namespace Engine
