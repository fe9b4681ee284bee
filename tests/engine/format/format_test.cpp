/*
 * Checks the turning of values into text and back, and integer arithmetic that stops at its
 * limits. FormatNumber, FormatPattern and Parse throw FormatError on input they refuse, while
 * TryParse gives an empty optional. Halves are treated in two ways: FormatNumber writes 2.5 as 3,
 * but RoundToInt makes it 2.
 */
#include <gtest/gtest.h>

#include "engine/format/arithmetic.h"
#include "engine/format/number_format.h"
#include "engine/format/parse.h"
#include "engine/format/pattern.h"
#include "engine/format/text.h"

namespace Engine {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(NumberFormat, WritesFractions) {
  // Rounding follows the short decimal, not the stored binary: the double nearest to 1.005 lies a
  // little below it, yet gives 1.01. A result of zero loses its minus, and 999.96 gains a
  // thousands separator as it rounds up.
  const struct {
    double value;
    const char* format;
    const char* text;
  } cases[] = {{2.5, "F0", "3"},
               {1.005, "F2", "1.01"},
               {9.999, "F", "10.00"},
               {-0.004, "F2", "0.00"},
               {-1.5, "F2", "-1.50"},
               {1e-9, "F2", "0.00"},
               {0.005, "0.00", "0.01"},
               {59.7, "0.", "60"},
               {1.5, "0.##", "1.5"},
               {2, "0.##", "2"},
               {0.35, "P0", "35%"},
               {0.125, "0.0%", "12.5%"},
               {999.96, "n1", "1,000.0"},
               {-123456, "N0", "-123,456"},
               {1e20, "F0", "100000000000000000000"},
               {0.1 + 0.2, "", "0.3"},
               {100, "", "100"},
               {-0.0, "", "0"},
               {NAN, "F2", "NaN"}};
  for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text) << format;
  // In float this product comes to about 15.000001, and 0.345f below lies just under 0.345;
  // neither error may reach the text.
  EXPECT_EQ(FormatNumber(0.15f * 100), "15");
  EXPECT_EQ(FormatNumber(0.345f, "P0"), "35%");
}

TEST(NumberFormat, WritesIntegers) {
  EXPECT_EQ(FormatNumber(7, "D2"), "07");
  // The 2 counts digits only, so the minus comes on top.
  EXPECT_EQ(FormatNumber(-7, "D2"), "-07");
  EXPECT_EQ(FormatNumber(123, "D2"), "123");
  EXPECT_EQ(FormatNumber(0, "D"), "0");
  EXPECT_EQ(FormatNumber(10, "x2") + FormatNumber(171, "X2"), "0aAB");
  EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
  // D2 is refused here because 1.0 is not an integer.
  for (const char* format : {"Q", "F-1", "F1000", "D2", "0x"}) EXPECT_THROW(FormatNumber(1.0, format), FormatError);
}

TEST(Pattern, FillsHoles) {
  EXPECT_EQ(FormatPattern("{0}天{1:D2}:{2:F0}%{3}{0}", 2, 5u, 12.5f, "后", "spare"), "2天05:13%后2");
  // Doubled braces stand for one. A width of 3 pads on the left, -3 on the right.
  EXPECT_EQ(FormatPattern("{{{0}}}[{1,3}|{1,-3}]", true, 7), "{True}[  7|7  ]");
  for (const char* bad : {"{1}", "{-1}", "{", "}", "{}", "{a}", "{0", "{0,x}", "{0,99999999}"}) {
    EXPECT_THROW(FormatPattern(bad, 1), FormatError) << bad;
  }
}

TEST(Parse, TakesWholeValuesOnly) {
  // The trailing space is the full-width U+3000, trimmed like the plain one in front.
  EXPECT_EQ(TryParse<int>(" +42　"), 42);
  EXPECT_EQ(TryParse<int>("-2147483648"), kMin);
  EXPECT_EQ(TryParse<float>("-1,250.5e1"), -12505.0f);
  // An empty optional does not equal false, so this also shows that a value was read.
  EXPECT_EQ(TryParse<bool>(" FALSE "), false);
  for (const char* bad : {"", "2147483648", "1.5", "+-1", "1 2", "0x10"}) EXPECT_FALSE(TryParse<int>(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e99", "1.2.3", ",1", "1.0,0"}) EXPECT_FALSE(TryParse<float>(bad)) << bad;
  EXPECT_THROW(Parse<bool>("1"), FormatError);
}

TEST(Arithmetic, RoundsToEvenAndSticksAtTheLimits) {
  EXPECT_EQ((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-3.5)}),
            (std::array{0, 2, 2, -4}));
  EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
  // 0 - kMin is 2^31, one more than an int holds.
  EXPECT_EQ(SaturatingSub(0, kMin), kMax);
  EXPECT_EQ(SaturatingMul(100'000, -100'000), kMin);
  EXPECT_EQ(Saturate(2147483648.0f), kMax);
  EXPECT_EQ(FloorToInt(-1e30), kMin);
  EXPECT_EQ(CeilToInt(NAN), 0);
}

TEST(PlainText, SplitsAndReplaces) {
  EXPECT_EQ(Split(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
  // The new text contains the one sought, so what was put in must not be searched again.
  EXPECT_EQ(ReplaceAll("甲乙甲", "甲", "甲甲"), "甲甲乙甲甲");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
}  // namespace Engine
