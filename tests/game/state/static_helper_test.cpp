#include "game/state/static_helper.h"

#include <gmock/gmock.h>

#include <climits>

#include "support/engine_test.h"

namespace Game {
namespace {

using namespace StaticHelper;
using enum cfg::TypeQuality;
using Weights = std::vector<cfg::RewardWeight>;
using StaticHelperTest = EngineTest;

TEST_F(StaticHelperTest, NumbersAndTimesReadAsAPlayerExpects) {
  const std::pair<std::string, std::string_view> cases[] = {
      {NumberToChinese(0), "零"},
      {NumberToChinese(12), "十二"},
      {NumberToChinese(110), "一百一十"},
      {NumberToChinese(100'305), "十万零三百零五"},
      {NumberToChinese(100'000'000), "超出范围！"},
      {ToShowNumber(9999), "9999"},
      {ToShowNumber(10'000), "1万"},
      {ToShowNumber(12'399), "1.23万"},
      {ToShowNumber(123'999), "12.3万"},
      {ToShowNumberYi(250'000'000), "2.5亿"},
      {SecondsToCD(86'399, "后"), "23:59:59后"},
      {SecondsToCD(90'061), "1天01:01:01"},
      {SecondsToCD(-5), "00:00:00"},
      {ToTimeFormat(125.9), "02:05"},
      {ToTimeFormat(3600), "01:00:00"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(StaticHelperTest, DrawsFollowTheWeights) {
  RandomGenerator rng(1);
  std::array<int, 4> hits{};
  for (int i = 0; i < 4000; ++i) ++hits.at(GetWeightRandomValue(std::array{0, 1, 0, 3}, rng));
  EXPECT_EQ(hits[0] + hits[2], 0);
  EXPECT_NEAR(hits[1], 1000, 100);
  // Weights whose sum passes an int keep their shares.
  int second = 0;
  for (int i = 0; i < 4000; ++i)
    second += RandomTypeQuality(Weights{{B, 2'000'000'000}, {SS, 2'000'000'000}}, rng) == SS;
  EXPECT_NEAR(second, 2000, 200);
  EXPECT_EQ(RandomTypeQuality({}, rng), B);
  EXPECT_EQ(RandomTypeQuality(Weights{{S, 0}, {A, 0}}, rng), S);
}

// The odds by which many draws are shared out at once are those of the rolls of one draw, also for weights that a
// checked pack would refuse: a negative one, none above 0, or a sum beyond the largest int.
TEST_F(StaticHelperTest, TheOddsOfADrawCountTheRollsThatChooseEachQuality) {
  const std::pair<Weights, std::vector<int64_t>> cases[] = {
      {{}, {}},
      {{{B, 1}, {A, 0}, {SS, 3}}, {1, 0, 3}},
      {{{S, 0}, {A, 0}}, {1, 0}},
      {{{B, -5}, {S, 10}}, {0, 5}},
      {{{B, 3}, {A, -2}, {S, 4}}, {3, 0, 2}},
      {{{B, 2'000'000'000}, {SS, 2'000'000'000}}, {2'000'000'000, 2'000'000'000}},
  };
  for (const auto& [weights, odds] : cases) EXPECT_EQ(RandomTypeQualityOdds(weights), odds);
}

TEST_F(StaticHelperTest, ABonusRaisesOneQualityAtTheOthersExpense) {
  const Weights weights{{B, 2}, {A, 1}, {SS, 1}};
  EXPECT_EQ(ChangeRewardWeight(weights, SS, 100), (Weights{{B, 334}, {A, 167}, {SS, 500}}));
  EXPECT_EQ(ChangeRewardWeight(weights, SS, 900), (Weights{{B, 0}, {A, 0}, {SS, 1000}}));
  EXPECT_EQ(ChangeRewardWeight(weights, SS, 0), weights);
  EXPECT_EQ(ChangeRewardWeight(weights, S, 50), weights);
}

}  // namespace
}  // namespace Game
