/*
 * Checks calendar arithmetic, text forms and conversion between local time and UTC. Tests whose
 * results depend on a zone set the wall clock's zone first, since parsing text with an offset and
 * converting both go through it.
 */
#include "engine/calendar/wall_clock.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, KnowsTheCalendar) {
  const DateTime leapDay(2028, 2, 29, 13, 5, 9);
  // 31 days of January and 29 of February make 60. The weekday counts from Sunday as 0, so 2 is a
  // Tuesday.
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.DayOfWeek(), 2);
  // A day that the target month lacks becomes that month's last.
  EXPECT_EQ(leapDay.AddMonths(12).ToString(), "2029/02/28 13:05:09");
  EXPECT_EQ(leapDay.AddMonths(-3).ToString("yyyy年M月d日"), "2027年11月29日");
  EXPECT_EQ(leapDay.AddSeconds(0.0015).ToString("ss.fff"), "09.002");
  EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.9999999");

  EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
  EXPECT_THROW(DateTime().AddMonths(-1), std::out_of_range);
  EXPECT_THROW(leapDay.AddMonths(std::numeric_limits<int>::max()), std::out_of_range);
  // NaN compares false with everything, so a plain test against both limits would let it through.
  EXPECT_THROW(leapDay.AddSeconds(NAN), std::out_of_range);
}

TEST_F(DateTimeTest, ReadsAndWritesText) {
  WallClock::SetZone(TimeZone::Named("Asia/Kolkata"));
  const std::pair<const char*, const char*> cases[] = {
      {"2026/3/8 14:05", "2026-03-08T14:05:00.0000000"},
      {" 2026-03-08 ", "2026-03-08T00:00:00.0000000"},
      {"2026-03-08T14:05:09.123456789Z", "2026-03-08T14:05:09.1234567Z"},
      {"2026-03-08T20:00:00.5-03:00", "2026-03-09T04:30:00.5000000+05:30"}};
  // Digits past the seventh are cut, not rounded. An offset is turned into the local zone: 20:00
  // at -03:00 is 23:00 UTC, which is 04:30 the next day in Kolkata.
  for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::TryParse(text).value().ToIsoString(), iso);
  // This moment lies eight hours before the earliest date in UTC, and is held at the limit.
  EXPECT_EQ(DateTime::TryParse("0001-01-01T00:00:00+08:00"), DateTime::MinValue());
  for (const char* bad :
       {"", "2026-02-30", "0000-01-01", "2026-01-01T24:00", "2026-01-01T10", "2026-01-01x", "2026-01-01T10:00+99"}) {
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
  }
}

TEST_F(DateTimeTest, TheTwoReadingsOfARepeatedHourStayApart) {
  WallClock::SetZone(TimeZone::Named("America/New_York"));
  // Clocks go back at 06:00 UTC, so 05:30 and 06:30 UTC both read 01:30 and differ in their offset
  // alone.
  for (const auto& [hour, iso] :
       {std::pair{5, "2026-11-01T01:30:00.0000000-04:00"}, {6, "2026-11-01T01:30:00.0000000-05:00"}}) {
    const DateTime utc(2026, 11, 1, hour, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime().ToIsoString(), iso);
    EXPECT_EQ(DateTime::TryParse(iso)->ToUniversalTime(), utc);
  }
  // Clocks jump from 2:00 to 3:00 that day, so 2:30 is taken at the offset before the jump, five
  // hours behind UTC.
  EXPECT_EQ(DateTime(2026, 3, 8, 2, 30).ToUniversalTime(), DateTime(2026, 3, 8, 7, 30)) << "a skipped reading";
  EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
}

}  // namespace
}  // namespace Engine
