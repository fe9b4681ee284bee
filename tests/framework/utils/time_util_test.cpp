#include "framework/utils/time_util.h"

#include "engine/calendar/wall_clock.h"
#include "support/engine_test.h"

namespace Tavix::TimeUtil {
namespace {

using ClockTest = EngineTest;

double At(const char* text) {
  return ToUnixTime(DateTime::TryParse(text).value());
}

TEST_F(ClockTest, RunsOnWhateverTheDeviceClockIsSetTo) {
  WallClock::Simulate(1'800'000'000);
  EXPECT_EQ(CurrentUnixTime(), 1'800'000'000);
  WallClock::Simulate(1'900'000'000);
  Step(60);
  WallClock::Jump(100);
  EXPECT_EQ(CurrentUnixTime(), 1'800'000'101);
  EXPECT_EQ(ToUnixTime(DateTime::Now()), 1'900'000'101);

  SetServerTime(5000.25);
  Step(60);
  EXPECT_EQ(ToUnixTime(LocalNow(), true), 5'001'250);
  EXPECT_EQ(SecondsElapsed(5011.25), 10);
}

TEST_F(ClockTest, CountsDaysAndMonthsEastAndWestAndAcrossClockChanges) {
  const struct {
    const char* start;
    const char* end;
    int days;
    int months;
  } cases[] = {{"2026-05-01 00:30", "2026-05-01 23:30", 1, 0},   {"2026-01-31 23:00", "2026-02-01 01:00", 2, 1},
               {"2026-12-31 23:59", "2027-01-01 00:00", 1, 1},   {"2026-05-02 10:00", "2026-04-30 10:00", -1, 1},
               {"2026-03-07 12:00", "2026-03-30 00:30", 24, 0},  {"2026-10-24 12:00", "2026-11-01 23:30", 9, 1},
               {"2026-05-01 10:00", "2027-05-01 10:00", 366, 12}};
  for (const auto& [zone, offset] : {std::pair{"Asia/Shanghai", 8}, {"Europe/Berlin", 1}, {"America/New_York", -5}}) {
    WallClock::SetZone(TimeZone::Named(zone));
    EXPECT_EQ(TimezoneOffset(), offset);
    for (const auto& [start, end, days, months] : cases) {
      SCOPED_TRACE(fmt::format("{} {}", zone, start));
      EXPECT_EQ(GetCrossDaysSpan(At(start), At(end)), days);
      EXPECT_EQ(GetCrossMonthsSpan(At(start), At(end)), months);
      EXPECT_EQ(IsLocalSameDay(At(start), At(end)), days == 1 && months == 0);
    }
  }
}

TEST_F(ClockTest, KeepsUtcAndLocalDatesApart) {
  WallClock::SetZone(TimeZone::Named("Asia/Shanghai"));
  const double night = At("2026-05-01 02:00");
  const double noon = At("2026-05-01 12:00");
  EXPECT_FALSE(IsUtcSameDay(night, noon));
  EXPECT_EQ(GetCrossDaysSpan(night, noon, true), 2);
  EXPECT_EQ(ToUnixTime(ToZeroOfTheDay(ToUtcDateTime(night))), At("2026-04-30 00:00"));
  EXPECT_EQ(GetCrossDaysSpan(noon, At("2026-06-01 00:00:00.01")), 31) << "rounded in single precision";
  EXPECT_THROW(ToUtcDateTime(1e12), std::out_of_range);
}

TEST_F(ClockTest, AddsMonthsBeforeDays) {
  const auto start = static_cast<int64_t>(At("2026-01-31T10:00Z"));
  EXPECT_EQ(GetFinishUnixTime(start, 1), At("2026-02-28T10:00Z"));
  EXPECT_EQ(GetFinishUnixTime(start, 1, 1, -2, 3, 4), At("2026-03-01T08:03:04Z"));
}

}  // namespace
}  // namespace Tavix::TimeUtil
