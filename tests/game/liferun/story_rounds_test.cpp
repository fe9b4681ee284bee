#include "game/liferun/story/story_rounds.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {
namespace {

TEST(StoryRoundsTest, AStateMetAgainLocksTheYearAtOnceUnlessAChoiceOrChanceLayBetween) {
  StoryRounds rounds;
  EXPECT_FALSE(rounds.IsLocked(0, "a", false));
  EXPECT_FALSE(rounds.IsLocked(0, "b", false));
  EXPECT_TRUE(rounds.IsLocked(0, "a", false));

  // Each new year, and each new life, starts afresh.
  EXPECT_FALSE(rounds.IsLocked(1, "a", false));
  rounds.Reset();
  EXPECT_FALSE(rounds.IsLocked(1, "a", true));
  // Past an open step the same state may lead elsewhere, for a while.
  for (int round = 1; round < StoryRounds::kMostOpenRounds; ++round) {
    ASSERT_FALSE(rounds.IsLocked(1, "b", false)) << round;
    ASSERT_FALSE(rounds.IsLocked(1, "a", true)) << round;
  }
  EXPECT_TRUE(rounds.IsLocked(1, "a", true));
}

TEST(StoryRoundsTest, AYearThatNeverRepeatsItselfIsLockedOnlyFarBeyondAnyThatIsPlayed) {
  StoryRounds rounds;
  for (int step = 1; step <= StoryRounds::kMostSteps; ++step) {
    ASSERT_FALSE(rounds.IsLocked(3, std::to_string(step), step % 2 == 0)) << step;
  }
  EXPECT_TRUE(rounds.IsLocked(3, "new", false));
}

}  // namespace
}  // namespace Game
