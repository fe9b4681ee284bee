/*
 * Checks small value types: the map that keeps insertion order, the random draws, UTF-8 handling
 * and the reading of YAML into records. The random tests use fixed seeds and compare averages with
 * the theory, within a margin of its standard error. ReadBeast serves the reading tests: it parses
 * text under the name beast.yaml, which the expected messages repeat, and fills a Beast.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <numeric>

#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/read_value.h"
#include "engine/core/utf8.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(OrderedMapTest, KeepsItsOrderAndFindsItsKeysAtAnySize) {
  OrderedMap<int, int> map;
  for (int key = 40; key > 0; --key) map[key] = key * 2;
  // Each round erases the front key, and the key that moves up must still be found. 3, 2 and 1
  // remain; 9 was erased on the way, so it comes back at the end.
  for (int key = 40; key > 3; --key) {
    ASSERT_EQ(map.erase(key), 1);
    ASSERT_EQ(map.at(key - 1), 2 * key - 2);
  }
  map[9] = 0;
  EXPECT_EQ(map, (OrderedMap<int, int>{{3, 6}, {2, 4}, {1, 2}, {9, 0}}));
}

TEST(RandomTest, RangesExcludeTheirUpperBound) {
  RandomGenerator random(5);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(4, 4), 4);
  // The width of this range, 2^32 - 1, does not fit in an int.
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

// The binomial is split in halves at a beta variate; whatever the size, its mean and spread are those of the trials
// drawn one by one.
TEST(RandomTest, ABinomialHasTheMeanAndSpreadOfItsTrials) {
  struct Case {
    int64_t trials;
    double chance;
  };
  const Case cases[] = {{10, 0.5},       {17, 0.9},           {1000, 0.001},     {1000, 0.3},
                        {100'000, 0.25}, {10'000'000, 0.125}, {10'000'000, 1e-6}};
  constexpr int kSamples = 4000;
  RandomGenerator random(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trials << " at " << c.chance);
    double sum = 0;
    // At the largest mean, 1.25 million, 4000 squares add up to about 6.25e15, still below 2^53,
    // so a double holds the sum exactly.
    double squares = 0;
    for (int i = 0; i < kSamples; ++i) {
      const auto hits = static_cast<double>(random.Binomial(c.trials, c.chance));
      ASSERT_GE(hits, 0);
      ASSERT_LE(hits, c.trials);
      sum += hits;
      squares += hits * hits;
    }
    const double mean = sum / kSamples;
    const double spread = squares / kSamples - mean * mean;
    const double expected = static_cast<double>(c.trials) * c.chance;
    const double variance = expected * (1 - c.chance);
    // Five standard errors: for 10 trials at 0.5 the variance is 2.5, and 5 * sqrt(2.5 / 4000)
    // allows 0.125 either way.
    EXPECT_NEAR(mean, expected, 5 * std::sqrt(variance / kSamples));
    EXPECT_NEAR(spread, variance, 0.15 * variance);
  }
  EXPECT_EQ(random.Binomial(0, 0.5), 0);
  EXPECT_EQ(random.Binomial(50, 0), 0);
  EXPECT_EQ(random.Binomial(50, 1), 50);
}

TEST(RandomTest, ASplitSharesEveryTrialByWeight) {
  RandomGenerator random(3);
  // Weights of zero or less get nothing, so the others hold 1, 3 and 4 parts of 8.
  const std::vector<int64_t> weights = {1, 0, 3, -2, 4};
  std::vector<double> sums(weights.size(), 0);
  constexpr int kSplits = 500;
  constexpr int64_t kTrials = 8'000'000;
  for (int i = 0; i < kSplits; ++i) {
    const std::vector<int64_t> counts = random.Split(kTrials, weights);
    ASSERT_EQ(std::accumulate(counts.begin(), counts.end(), int64_t{0}), kTrials);
    for (size_t j = 0; j < counts.size(); ++j) sums[j] += static_cast<double>(counts[j]);
  }
  EXPECT_EQ(sums[1], 0);
  EXPECT_EQ(sums[3], 0);
  for (const size_t j : {0, 2, 4}) {
    const double share = static_cast<double>(weights[j]) / 8;
    const double sigma = std::sqrt(kTrials * share * (1 - share) / kSplits);
    EXPECT_NEAR(sums[j] / kSplits, kTrials * share, 5 * sigma) << j;
  }
  // With no weight to share by, the five trials go to nobody.
  EXPECT_THAT(random.Split(5, std::vector<int64_t>{0, 0}), testing::ElementsAre(0, 0));
}

TEST(Utf8Test, CountsCharactersAndSurvivesDamage) {
  EXPECT_EQ(Utf8::Substring("a筑基é😀", 1, 3), "筑基é");
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("a筑基é😀")), "a筑基é😀");
  // Each broken byte becomes one U+FFFD: a three-byte character cut short gives two, and so does
  // the overlong C0 80. The literal is split because an a straight after \xAD would be read as
  // part of the escape.
  EXPECT_EQ(Utf8::Decode("\xE7\xAD"
                         "a\xC0\x80"),
            U"\uFFFD\uFFFDa\uFFFD\uFFFD");
}

enum class Mood { Calm, Wild = 5 };
MORVATH_ENUM(Mood, Calm, Wild)

struct Beast {
  uint8_t legs = 4;
  Mood mood = Mood::Calm;
  Color fur;
  std::vector<Vec2> spots;
  MORVATH_FIELDS(legs, mood, fur, spots)
};

Beast ReadBeast(std::string_view yaml) {
  return ReadAs<Beast>(DataNode::Parse(yaml, "beast.yaml"));
}

TEST(ReadValueTest, ReadsARecordAndKeepsDefaults) {
  // legs is left out and keeps its 4; each digit of #F008 is doubled, so the alpha is 0x88; a lone
  // 3 fills both parts of a Vec2.
  const Beast beast = ReadBeast("{mood: Wild, fur: '#F008', spots: [[1, 2], 3]}");
  EXPECT_EQ(beast.legs, 4);
  EXPECT_EQ(beast.mood, Mood::Wild);
  EXPECT_EQ(beast.fur.ToBytes(), (Color32{255, 0, 0, 0x88}));
  EXPECT_EQ(beast.spots, (std::vector<Vec2>{{1, 2}, {3, 3}}));
}

TEST(ReadValueTest, AFaultNamesItsFileAndLine) {
  // Lines count from 1, blank ones included. 256 is one more than a uint8_t holds, and the list in
  // the alias case contains itself.
  const std::pair<const char*, const char*> cases[] = {
      {"legs: 2\nlges: 3", "beast.yaml:2: unknown key 'lges'"},
      {"\n\nlegs: 256", "beast.yaml:3: 256 is not between"},
      {"mood: Sad", "beast.yaml:1: unknown name 'Sad' (known: Calm, Wild)"},
      {"legs: 1\nlegs: 2", "beast.yaml:2: the key 'legs' stands twice"},
      {"spots:\n  - [1, nan]", "beast.yaml:2: 'nan' is not a number"},
      {"spots: &a [*a]", "without end"},
      {"spots: [", "beast.yaml:1:"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ReadBeast(fault.first); }, ThrowsMessage<DataError>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace Engine
