#include "game/liferun/story/story_rounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/story_bounds.h"

namespace Game {
namespace {

using enum StoryRounds::Verdict;

TEST(StoryRoundsTest, AStateMetAgainLocksTheYearAtOnceUnlessAChoiceOrChanceLayBetween) {
  StoryRounds rounds;
  EXPECT_EQ(rounds.Step(0, "a", std::nullopt, false), GoesOn);
  EXPECT_EQ(rounds.Step(0, "b", std::nullopt, false), GoesOn);
  EXPECT_EQ(rounds.Step(0, "a", std::nullopt, false), CameRound);

  // Each new year, and each new life, starts afresh; past an open step the same state may lead elsewhere.
  EXPECT_EQ(rounds.Step(1, "a", std::nullopt, false), GoesOn);
  rounds.Reset();
  EXPECT_EQ(rounds.Step(1, "a", 0.5, false), GoesOn);
  EXPECT_EQ(rounds.Step(1, "a", 0.5, false), GoesOn);

  // A draw of chance on the way back to a state, with odds that are not known, leaves the round open for good; the
  // year still ends when it comes round again with no draw between.
  EXPECT_EQ(rounds.Step(2, "a", std::nullopt, false), GoesOn);
  for (int round = 0; round < 100; ++round) ASSERT_EQ(rounds.Step(2, "a", std::nullopt, true), GoesOn) << round;
  EXPECT_EQ(rounds.Step(2, "a", std::nullopt, false), CameRound);
}

// A round is forgiven as often as its least likely way needs to be sure of being taken, and no more.
TEST(StoryRoundsTest, ARoundThroughChanceIsForgivenAsOftenAsItsRarestWayNeeds) {
  for (const double chance : {1.0, 0.5, 0.2, 0.05}) {
    SCOPED_TRACE(chance);
    const int allowed = cfg::RoundsToBeSure(chance);
    ASSERT_GE(allowed, 1);
    if (chance < 1) EXPECT_LE(std::pow(1 - chance, allowed), cfg::kMissedWayOut);
    if (chance < 1) EXPECT_GT(std::pow(1 - chance, allowed - 1), cfg::kMissedWayOut);
    StoryRounds rounds;
    EXPECT_EQ(rounds.Step(0, "a", chance, false), GoesOn);
    for (int round = 1; round < allowed; ++round) {
      ASSERT_EQ(rounds.Step(0, "b", std::nullopt, false), GoesOn) << round;
      ASSERT_EQ(rounds.Step(0, "a", chance, false), GoesOn) << round;
    }
    EXPECT_EQ(rounds.Step(0, "b", std::nullopt, false), GoesOn);
    EXPECT_EQ(rounds.Step(0, "a", chance, false), CameRound);
  }
}

// A year that meets a new state at every step ends once it has met more than a year holds; one that comes round
// through odds that are not known, once it has taken more steps than a year holds.
TEST(StoryRoundsTest, AYearEndsOnlyBeyondTheStepsOfAYear) {
  StoryRounds rounds;
  for (int step = 1; step <= cfg::kMostNewStepsInAYear; ++step) {
    ASSERT_EQ(rounds.Step(3, std::to_string(step), step % 2 == 0 ? std::optional(0.5) : std::nullopt, false), GoesOn)
        << step;
  }
  EXPECT_EQ(rounds.Step(3, "new", std::nullopt, false), TooLong);
  EXPECT_EQ(rounds.Step(4, "new", std::nullopt, false), GoesOn);

  for (int step = 2; step <= cfg::kMostStepsInAYear; ++step) {
    ASSERT_EQ(rounds.Step(4, step % 2 == 0 ? "a" : "b", std::nullopt, true), GoesOn) << step;
  }
  EXPECT_EQ(rounds.Step(4, "a", std::nullopt, true), TooLong);
}

}  // namespace
}  // namespace Game
