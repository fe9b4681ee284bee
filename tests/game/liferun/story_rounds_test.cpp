#include "game/liferun/story/story_rounds.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {
namespace {

TEST(StoryRoundsTest, AStateMetAgainLocksTheYearAtOnceUnlessAChoiceOrChanceLayBetween) {
  StoryRounds rounds;
  EXPECT_FALSE(rounds.IsLocked(0, "a", false, false));
  EXPECT_FALSE(rounds.IsLocked(0, "b", false, false));
  EXPECT_TRUE(rounds.IsLocked(0, "a", false, false));

  // Each new year, and each new life, starts afresh.
  EXPECT_FALSE(rounds.IsLocked(1, "a", false, false));
  rounds.Reset();
  EXPECT_FALSE(rounds.IsLocked(1, "a", true, false));
  // Past an open step the same state may lead elsewhere, for a while.
  for (int round = 1; round < StoryRounds::kMostOpenRounds; ++round) {
    ASSERT_FALSE(rounds.IsLocked(1, "b", false, false)) << round;
    ASSERT_FALSE(rounds.IsLocked(1, "a", true, false)) << round;
  }
  EXPECT_TRUE(rounds.IsLocked(1, "a", true, false));

  // A draw of chance on the way back to a state is as open as the event that left it.
  EXPECT_FALSE(rounds.IsLocked(2, "a", false, false));
  EXPECT_FALSE(rounds.IsLocked(2, "a", false, true));
  EXPECT_TRUE(rounds.IsLocked(2, "a", false, false));
}

TEST(StoryRoundsTest, AYearThatNeverRepeatsItselfIsLockedOnlyFarBeyondAnyThatIsPlayed) {
  StoryRounds rounds;
  for (int step = 1; step <= StoryRounds::kMostSteps; ++step) {
    ASSERT_FALSE(rounds.IsLocked(3, std::to_string(step), step % 2 == 0, false)) << step;
  }
  EXPECT_TRUE(rounds.IsLocked(3, "new", false, false));
}

}  // namespace
}  // namespace Game
