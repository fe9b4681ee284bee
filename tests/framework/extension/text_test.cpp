/*
 * Checks the helpers that cut, recognise, parse and format text, mostly through tables of inputs
 * with their expected results. The strings mix ASCII with Chinese characters of several bytes, so
 * that counting bytes in place of characters would show. Malformed input ends in one of several
 * ways, depending on the helper: an exception, an empty optional, a fallback value or a logged
 * error. The expected log entries are taken from the log and counted.
 */
#include "framework/extension/big_number_extension.h"
#include "framework/extension/color_extension.h"
#include "framework/extension/date_time_extension.h"
#include "framework/extension/string_extension.h"
#include "framework/utils/byte_util.h"
#include "framework/utils/debugger.h"
#include "framework/utils/string_converter.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

using namespace StringExtension;
using TextExtensionTest = EngineTest;

enum class Element : uint8_t { Fire = 1, Water = 2 };
MORVATH_ENUM(Element, Fire, Water)

TEST_F(TextExtensionTest, CutsByCharacters) {
  EXPECT_EQ(Rotate("金木水火土", 2), "水火土金木");
  EXPECT_THROW(Rotate("金木", 3), std::out_of_range);
  EXPECT_EQ(Reverse("金a木"), "木a金");
  // The cut is made at the last separator, not the first, and the flag decides whether the
  // separator itself is kept.
  EXPECT_EQ(Substring("金.木.水", ".", false), "金.木");
  EXPECT_EQ(Substring("金.木.水", 2, ".", true), "木.");
  // The text from character 3 on has no separator left, so the rest is returned whole.
  EXPECT_EQ(Substring("金.木水", 3, ".", true), "水");
  EXPECT_EQ(Substring("金木", ".", true), "金木");
  // The tags put in by Coloring are removed, but a bracket that is never closed stays as text.
  EXPECT_EQ(RemoveXMLTags(Coloring("金", "#FFF") + "<木"), "金<木");
  // The bytes are UTF-16 with the low byte first. U+20001 lies beyond 16 bits and becomes the pair
  // D840 DC01, written as 40 D8 01 DC.
  EXPECT_EQ(ToBytes("a\U00020001"), (Bytes{0x61, 0, 0x40, 0xD8, 0x01, 0xDC}));
}

TEST_F(TextExtensionTest, RecognisesForms) {
  const struct {
    bool (*test)(std::string_view);
    std::vector<std::string> yes, no;
  } cases[] = {{IsNullOrEmptyOrWhiteSpace, {"", " \t　"}, {" 道"}},
               {IsEmailAddress, {"ab@cd.ef"}, {"a@cd.ef", "ab@cd", std::string(100'000, 'a')}},
               {IsValidIPv4, {"at 10.0.0.255:8080", "http://1.2.3.4"}, {"", "256.1.1.1", "1.2.3"}},
               {IsHTMLModel, {"<html>", "<!DOCTYPE html>"}, {" <html>"}},
               {IsValidUrlWithOptionalParams, {"https://a.test/b?c=%20", "../x"}, {" ", "a b", "a%zz", "http://"}}};
  for (const auto& [test, yes, no] : cases) {
    for (const std::string& text : yes) EXPECT_TRUE(test(text)) << text;
    // One of the inputs has 100,000 characters, so a failure prints just the first 20 bytes.
    for (const std::string& text : no) EXPECT_FALSE(test(text)) << text.substr(0, 20);
  }
}

TEST_F(TextExtensionTest, ParsesValues) {
  // Names match whatever their case and are combined as flags: 1 | 2 = 3, although no single name
  // has that value.
  EXPECT_EQ(TryParseEnum<Element>("fire, WATER"), Element{3});
  EXPECT_EQ(TryParseEnum<Element>("2"), Element::Water);
  // A trailing comma, an unknown name and a number too large for the uint8_t behind the enum are
  // refused.
  for (const char* bad : {"", "Fire,", "Air", "256"}) EXPECT_FALSE(TryParseEnum<Element>(bad)) << bad;

  using StringConverterExtension::TryConvert;
  // The four numbers are position and size, so the far corner is (1 + 3, 2 + 4); a fifth entry is
  // ignored, but a missing or blank one fails.
  EXPECT_EQ(TryConvert<Rect>("1, 2, 3, 4, x"), (Rect{{1, 2}, {4, 6}}));
  EXPECT_FALSE(TryConvert<Rect>("1,2,3") || TryConvert<Rect>("1,2,,4") || TryConvert<int>("1"));
  // An empty optional does not equal false, so this passes only if the text was really converted.
  EXPECT_EQ(TryConvert<bool>(StringConverter<bool>::Get()->ConvertToString(false)), false);
}

TEST_F(TextExtensionTest, ColoursFallBackToMagenta) {
  using namespace ColorExtension;
  EXPECT_EQ(ToHtmlStringRGBA(ToColor("#e3cba3")), "E3CBA3FF");
  EXPECT_EQ(ToHtmlStringRGB(ToColor("#12")), "FF00FF");
  // Channels are clamped to 0 and 1 before scaling, and 0.5 * 255 = 127.5 is rounded up to 128,
  // hex 80.
  EXPECT_EQ(ToHtmlStringRGB({2, 0.5F, -1}), "FF8000");
}

TEST_F(TextExtensionTest, ByteCountsChangeUnitJustOverHalfWay) {
  // A unit is left once the count exceeds 512: 513 / 1024 is shown as 0.5KB. Negative counts stay
  // in bytes, and PB is the largest unit, so 2^63 / 2^50 gives 8,192.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0.0Bytes"},    {512, "512.0Bytes"},      {513, "0.5KB"},          {1023, "1.0KB"},
      {1 << 20, "1.0MB"}, {-2000, "-2,000.0Bytes"}, {INT64_MAX, "8,192.0PB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ByteUtil::ToHumanReadable(bytes), text);
}

TEST_F(TextExtensionTest, BigNumbersReadBackAsWritten) {
  using namespace BigNumberExtension;
  // Each suffix covers three powers of ten, with aa starting at 15: exponent 99 is 84 / 3 = 28
  // suffixes further on. ZZZZ is the last one and reaches 950.
  const std::tuple<double, int, const char*> cases[] = {{1.5, 3, "1.50K"},      {-1.5, 3, "-1.50K"}, {1.1, 5, "110K"},
                                                        {1, 15, "1aa"},         {2, 99, "2Cc"},      {3, 258, "3ddd"},
                                                        {9.99, 950, "999ZZZZ"}, {9.99, 2, "999"},    {0, 0, "0"}};
  for (const auto& [mantissa, exponent, text] : cases) {
    EXPECT_EQ(ToHumanReadable(BigNumber(mantissa, exponent)), text);
    EXPECT_EQ(ToBigNumber(text), BigNumber(mantissa, exponent)) << text;
  }
  // 15 with exponent 950 is normalised to 1.5 with 951, for which no suffix is left, so scientific
  // notation takes over.
  EXPECT_EQ(ToHumanReadable(BigNumber(15, 950)), "1.5E+951");
  EXPECT_THROW(ToBigNumber("1.2.3K"), FormatError);
  EXPECT_EQ(ToBigNumber(" 2XY "), BigNumber());
  EXPECT_EQ(log.TakeErrors("2XY -> "), 1U);
}

TEST_F(TextExtensionTest, DatesAreToldAsHowLongAgo) {
  const DateTime thursdayNoon(2026, 5, 28, 12);
  // Minutes and hours are elapsed time rounded down, but days, weeks, months and years follow the
  // calendar. 27 May 23:59 is yesterday after 12 hours, Sunday 24 May already belongs to last
  // week, and 8 May is 3 weeks back after 20 days. Later today still reads as just now, while a
  // later day is given as a date.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-05-28 23:00", "刚刚"},    {"2026-05-28 11:59:30", "刚刚"}, {"2026-05-28 11:00:01", "59分钟前"},
      {"2026-05-28 06:50", "5小时前"}, {"2026-05-27 23:59", "昨天"},    {"2026-05-25", "3天前"},
      {"2026-05-24 23:59", "上周"},    {"2026-05-18", "上周"},          {"2026-05-08", "3周前"},
      {"2026-04-30", "上个月"},        {"2026-01-01", "4个月前"},       {"2025-12-31", "去年"},
      {"2023-06-01", "3年前"},         {"2026-05-30", "2026年5月30日"}};
  for (const auto& [date, text] : cases) {
    EXPECT_EQ(DateTimeExtension::ToFriendlyDateTime(DateTime::TryParse(date).value(), thursdayNoon), text) << date;
  }
  // Weeks start on Monday, so Sunday 31 May belongs to the week of the 25th.
  EXPECT_EQ(DateTimeExtension::StartOfWeek({2026, 5, 31, 15}), DateTime(2026, 5, 25));
}

TEST_F(TextExtensionTest, TheDebuggerNamesItsContext) {
  Debugger::LogErrorFormat(SceneObject::Create("Panel"), "{0:D2} left", 7);
  Debugger::LogWarningFormat("{0}!", "careful");
  EXPECT_EQ(log.TakeErrors("07 left (Panel)") + log.TakeWarnings("careful!"), 2U);
}

}  // namespace
}  // namespace Tavix
