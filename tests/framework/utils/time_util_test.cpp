/*
 * Drives the game's clock and its calendar arithmetic from a simulated device clock, boot and time
 * zone. Game time runs on from where it started or from the server's time, while dates are worked
 * out in the zone set at that moment. Most tests walk a table of cases, and set the zone before
 * they parse any local text. The day-turning functions change the stamp and the kept day they are
 * given, so each check starts from fresh copies.
 */
#include "framework/utils/time_util.h"

#include <limits>

#include "engine/calendar/wall_clock.h"
#include "support/engine_test.h"

namespace Tavix::TimeUtil {
namespace {

using ClockTest = EngineTest;

// Text without a zone is read in the zone set at the time of the call, and text ending in Z as
// UTC. Text that does not parse throws.
double At(const char* text) {
  return ToUnixTime(DateTime::TryParse(text).value());
}

TEST_F(ClockTest, RunsOnWhateverTheDeviceClockIsSetTo) {
  WallClock::Simulate(1'800'000'000);
  EXPECT_EQ(CurrentUnixTime(), 1'800'000'000);
  // Setting the device clock does not move the game's time, which has already started. The 60
  // frames add 1 second and the jump 100, to both clocks.
  WallClock::Simulate(1'900'000'000);
  Step(60);
  WallClock::Jump(100);
  EXPECT_EQ(CurrentUnixTime(), 1'800'000'101);
  EXPECT_EQ(ToUnixTime(DateTime::Now()), 1'900'000'101);

  SetServerTime(1'700'000'000.25);
  Step(60);
  // The flag asks for milliseconds: .25 plus one second of frames gives 1.250 seconds past the
  // server's time.
  EXPECT_EQ(ToUnixTime(LocalNow(), true), 1'700'000'001'250);
  // Now is 1'700'000'001.25, so this moment lies 10 seconds ahead, and the result is still
  // positive.
  EXPECT_EQ(SecondsElapsed(1'700'000'011.25), 10);
}

TEST_F(ClockTest, StartsAtTheLaterOfTheDeviceClockAndTheFloorWithinTheCalendar) {
  constexpr double kUptime = 1000;
  constexpr double kKept = 1'800'000'000;
  // The Unix time at which the device started: offset plus uptime gives the kept time, and 900
  // seconds of uptime give kKept.
  constexpr double kOffset = kKept - 900;
  constexpr double kBehind = kKept - 86'400;
  constexpr double kAhead = kKept + 86'400;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kPastTheEnd = kLastUnixTime + 600;
  // Kept 100 seconds ago in this boot, as the device counts it.
  const KeptClock here{"this boot", kOffset, 900, kKept};
  const KeptClock pastTheEnd{"this boot", kPastTheEnd - 900, 900, kPastTheEnd};
  // The floor is the kept time, or offset plus present uptime if that is later and the boot is the
  // same. For "here" that is kKept - 900 + 1000 = kKept + 100 in its boot and kKept after a
  // restart. An empty boot name matches nothing, not even another empty one. A device clock within
  // the calendar wins if it is later than the floor, and the result stops at kLastUnixTime.
  const struct {
    const char* what;
    const char* boot;
    double device;
    KeptClock kept;
    double now;
  } cases[] = {
      {"in its boot, the clock behind", "this boot", kBehind, here, kOffset + kUptime},
      {"in its boot, the clock on", "this boot", kAhead, here, kAhead},
      {"less time since the start than kept",
       "this boot",
       kBehind,
       {"this boot", kOffset, 1500, kOffset + 1500},
       kOffset + 1500},
      {"a record that disagrees", "this boot", kBehind, {"this boot", kOffset, 900, kKept + 3600}, kKept + 3600},
      {"a record that disagrees, the clock on", "this boot", kAhead, {"this boot", kOffset, 900, kKept + 3600}, kAhead},
      {"an offset out of the calendar", "this boot", kBehind, {"this boot", 1e300, 900, kKept}, kKept},
      {"an offset that is no number", "this boot", kBehind, {"this boot", kNaN, 900, kKept}, kKept},
      {"after a restart, the clock back", "a later boot", kBehind, here, kKept},
      {"after a restart, the clock on", "a later boot", kAhead, here, kAhead},
      {"no boot name, the clock back", "", kBehind, {"", kOffset, 900, kKept}, kKept},
      {"no boot name, the clock on", "", kAhead, {"", kOffset, 900, kKept}, kAhead},
      {"the clock past the calendar", "a later boot", 253'402'300'000, here, kKept},
      {"the clock before it", "a later boot", -5, here, kKept},
      {"kept past the calendar's end, in its boot", "this boot", kBehind, pastTheEnd, kLastUnixTime},
      {"kept past the end, after a restart", "a later boot", kAhead, pastTheEnd, kLastUnixTime},
      {"kept past the end, no boot name", "", kBehind, {"", kPastTheEnd, 900, kPastTheEnd}, kLastUnixTime},
      {"kept just before the end, and moved past it since",
       "this boot",
       kBehind,
       {"this boot", kLastUnixTime - 50 - 900, 900, kLastUnixTime - 50},
       kLastUnixTime},
      {"nothing kept, the clock before the calendar", "a later boot", -5, {}, kFirstUnixTime},
      {"nothing kept", "a later boot", kBehind, {}, kBehind},
      {"written before the time was kept, its boot", "this boot", kBehind, {"this boot", kOffset}, kOffset + kUptime},
      {"written before the time was kept, its boot, the clock on", "this boot", kAhead, {"this boot", kOffset}, kAhead},
      {"written before the time was kept, a restart", "a later boot", kBehind, {"this boot", kOffset}, kBehind},
  };
  for (const auto& [what, boot, device, kept, now] : cases) {
    SCOPED_TRACE(what);
    WallClock::SimulateBoot(boot, kUptime);
    WallClock::Simulate(device);
    ResumeBootClock(kept);
    EXPECT_EQ(CurrentUnixTime(), now);

    // What it keeps agrees with itself, and is the floor of the next start, which a clock far behind shows alone.
    Step(60);
    const double later = std::min(now + 1, kLastUnixTime);
    EXPECT_EQ(CurrentUnixTime(), later) << "the game's time stops at the calendar's end";
    const KeptClock next = KeepClock();
    EXPECT_EQ(next.unixTime, later);
    // Resuming adds a new uptime to the offset, so the three numbers must agree, up to rounding.
    EXPECT_DOUBLE_EQ(next.offset + next.uptime, next.unixTime);
    EXPECT_EQ(next.bootId, boot);
    // The uptime returns to 1000 seconds, less than was kept, so offset plus uptime would fall
    // short and the kept time has to hold.
    WallClock::SimulateBoot(boot, kUptime);
    WallClock::Simulate(kFirstUnixTime);
    ResumeBootClock(next);
    EXPECT_EQ(CurrentUnixTime(), later) << "a start with less time since the device started";
    // 99 seconds after the keeping, which itself came 1 second after the start: now + 100. Without
    // a boot name the uptime cannot be compared, so the kept time stands.
    WallClock::SimulateBoot(boot, next.uptime + 99);
    ResumeBootClock(next);
    EXPECT_EQ(CurrentUnixTime(), boot[0] ? std::min(now + 100, kLastUnixTime) : later) << "and with more";
  }

  WallClock::Simulate(1e13);
  ResumeBootClock({});
  EXPECT_EQ(CurrentUnixTime(), kLastUnixTime) << "nothing kept, the clock past the calendar";

  // A time namespace thousands of years on.
  WallClock::SimulateBoot("this boot", 1e11);
  ResumeBootClock({"this boot", kLastUnixTime - 3600 - 900, 900, kLastUnixTime - 3600});
  EXPECT_EQ(CurrentUnixTime(), kLastUnixTime) << "no time since the start carries the floor out of the calendar";

  // Far below the floor that the record would give, so resuming must leave a time from the server
  // alone.
  SetServerTime(1'500'000'000);
  ResumeBootClock(here);
  EXPECT_EQ(CurrentUnixTime(), 1'500'000'000) << "the server's time holds";
}

TEST_F(ClockTest, CountsDaysAndMonthsEastAndWestAndAcrossClockChanges) {
  // Days run from the midnight that begins the start's date to the end, rounded up: 23:00 to 01:00
  // the next day is 25 hours, so 2, but an end exactly on that next midnight gives 1. Backwards,
  // -38 hours round up to -1. Months are the distance between calendar months, without a sign.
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
    // Has to come before the texts are parsed below, since they are local times. Several spans
    // cross a clock change in Berlin or New York, and the counts must not differ for it.
    WallClock::SetZone(TimeZone::Named(zone));
    EXPECT_EQ(TimezoneOffset(), offset);
    for (const auto& [start, end, days, months] : cases) {
      SCOPED_TRACE(fmt::format("{} {}", zone, start));
      EXPECT_EQ(GetCrossDaysSpan(At(start), At(end)), days);
      EXPECT_EQ(GetCrossMonthsSpan(At(start), At(end)), months);
      // One day alone does not mean the same date: 23:59 to midnight counts as 1 day but crosses
      // into another month.
      EXPECT_EQ(IsLocalSameDay(At(start), At(end)), days == 1 && months == 0);
    }
  }
}

TEST_F(ClockTest, KeepsUtcAndLocalDatesApart) {
  WallClock::SetZone(TimeZone::Named("Asia/Shanghai"));
  const double night = At("2026-05-01 02:00");
  const double noon = At("2026-05-01 12:00");
  EXPECT_FALSE(IsUtcSameDay(night, noon));
  // In UTC the night is 18:00 on April 30 and noon is 04:00 on May 1, so the span touches two
  // dates.
  EXPECT_EQ(GetCrossDaysSpan(night, noon, true), 2);
  // The midnight of the UTC date is turned back into Unix time as a local one, so it equals April
  // 30 00:00 in Shanghai, not in UTC.
  EXPECT_EQ(ToUnixTime(ToZeroOfTheDay(ToUtcDateTime(night))), At("2026-04-30 00:00"));
  // The hundredth of a second is about a ten-millionth of a day, too little to survive next to 31
  // in a float, so nothing is left to round up.
  EXPECT_EQ(GetCrossDaysSpan(noon, At("2026-06-01 00:00:00.01")), 31) << "rounded in single precision";
  EXPECT_THROW(ToUtcDateTime(1e12), std::out_of_range);
}

TEST_F(ClockTest, AddsMonthsBeforeDays) {
  const auto start = static_cast<int64_t>(At("2026-01-31T10:00Z"));
  // February has no 31st, so the date is held to the month's last day.
  EXPECT_EQ(GetFinishUnixTime(start, 1), At("2026-02-28T10:00Z"));
  // One month gives February 28, one day March 1, and then 10:00 less 2 hours plus 3 minutes and 4
  // seconds gives 08:03:04.
  EXPECT_EQ(GetFinishUnixTime(start, 1, 1, -2, 3, 4), At("2026-03-01T08:03:04Z"));
}

TEST_F(ClockTest, ALaterDayStartsACountAndADayAheadComesBackToToday) {
  using enum DayTurn;
  WallClock::SetZone(TimeZone::Named("Europe/Berlin"));
  // Dates decide, not hours passed. On October 25 the clocks go back, so 00:30 to 23:30 lasts 24
  // hours and is still the same day. A stamp one hour ahead on the same date is Same as well; two
  // dates ahead is Ahead.
  const struct {
    const char* stamp;
    const char* now;
    DayTurn turn;
  } cases[] = {{"2026-03-29 00:10", "2026-03-29 23:50", Same},  {"2026-03-28 23:50", "2026-03-29 00:10", Later},
               {"2026-03-31 09:00", "2026-03-29 09:00", Ahead}, {"2026-03-29 09:00", "2026-03-29 08:00", Same},
               {"2026-10-25 00:30", "2026-10-25 23:30", Same},  {"1970-01-01 01:00", "2026-10-25 23:30", Later}};
  for (const auto& [stamp, now, turn] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", stamp, now));
    // A save from before the date was kept.
    double stamped = At(stamp);
    // Zero stands for no kept date, which leaves the decision to the stamp.
    std::int64_t day = 0;
    EXPECT_EQ(TurnDay(stamped, day, At(now)), turn);
    // Later and Ahead both move the stamp to now and record today; Same leaves both values as they
    // were.
    EXPECT_EQ(stamped, turn == Same ? At(stamp) : At(now));
    EXPECT_EQ(day, turn == Same ? 0 : LocalDay(At(now)));

    // The same count kept as the midnight that ends its day.
    double nextDay = ToUnixTime(ToZeroOfTheDay(ToLocalDateTime(At(stamp))).AddDays(1));
    const double nextMidnight = ToUnixTime(ToZeroOfTheDay(ToLocalDateTime(At(now))).AddDays(1));
    day = 0;
    EXPECT_EQ(TurnDayAtMidnight(nextDay, day, At(now)), turn);
    EXPECT_EQ(nextDay, nextMidnight);
  }
}

// A count turned in one zone and read in another turns only on a later date of the one it reads in: the zone that
// the days turn in may move between starts, as when rules that cannot be trusted give way to the offset kept.
TEST_F(ClockTest, ACountTurnsOnlyOnADateLaterThanTheOneItKept) {
  using enum DayTurn;
  // The Kiritimati rows turn at 00:30 on May 2 local time. In Pago Pago 10:30Z on May 2 is still
  // 23:30 on May 1, so the kept date lies a day ahead and the count stays. At 11:30Z on May 3 it
  // is 00:30 on May 3 there, and the count turns.
  const struct {
    const char* turnedIn;
    const char* turnedAt;  // UTC
    const char* readIn;
    const char* readAt;  // UTC
    DayTurn turn;
  } cases[] = {
      // Turned at Shanghai's midnight; Honolulu's midnight after it is still that date there.
      {"Asia/Shanghai", "2026-05-01T16:30Z", "Pacific/Honolulu", "2026-05-02T10:30Z", Same},
      {"Asia/Shanghai", "2026-05-01T16:30Z", "Asia/Shanghai", "2026-05-02T16:30Z", Later},
      {"Pacific/Honolulu", "2026-05-02T10:30Z", "Asia/Shanghai", "2026-05-02T16:30Z", Later},
      {"Pacific/Kiritimati", "2026-05-01T10:30Z", "Pacific/Pago_Pago", "2026-05-02T10:30Z", Same},
      {"Pacific/Kiritimati", "2026-05-01T10:30Z", "Pacific/Pago_Pago", "2026-05-03T11:30Z", Later},
  };
  for (const auto& [turnedIn, turnedAt, readIn, readAt, turn] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}, read in {} at {}", turnedIn, turnedAt, readIn, readAt));
    WallClock::SetZone(TimeZone::Named(turnedIn));
    // Zeros are a count never turned, so the first calls must give Later and fill in both the
    // stamp and the day.
    double stamp = 0;
    double nextDay = 0;
    std::int64_t day = 0;
    std::int64_t midnightDay = 0;
    ASSERT_EQ(TurnDay(stamp, day, At(turnedAt)), Later);
    ASSERT_EQ(TurnDayAtMidnight(nextDay, midnightDay, At(turnedAt)), Later);
    DateTime dated = ToLocalDateTime(0);
    std::int64_t datedDay = 0;
    ASSERT_EQ(TurnDay(dated, datedDay, ToLocalDateTime(At(turnedAt))), Later);
    // As the archive keeps it, and reads it back in the zone of the start.
    const std::string datedText = dated.ToIsoString();

    // The date was written as text under the old zone and must be parsed under the new one, so the
    // switch stands between the two.
    WallClock::SetZone(TimeZone::Named(readIn));
    dated = *DateTime::TryParse(datedText);
    EXPECT_EQ(TurnDay(stamp, day, At(readAt)), turn);
    EXPECT_EQ(TurnDayAtMidnight(nextDay, midnightDay, At(readAt)), turn);
    EXPECT_EQ(TurnDay(dated, datedDay, ToLocalDateTime(At(readAt))), turn);
  }
}

// A build that ignores the kept date turns the day by the stamp alone and moves it on, leaving the date it found: the
// later of the two stands, whichever of them lies later, and a date kept ahead of today stands until it passes.
TEST_F(ClockTest, ACountTurnsOnlyOnADateLaterThanBothItsKeptDateAndItsStamps) {
  using enum DayTurn;
  WallClock::SetZone(TimeZone::Named("Asia/Shanghai"));
  const struct {
    const char* what;
    const char* stamp;  // local; for a count that keeps its midnight, the day's moment before it
    int keptDaysAgo;    // against today; below 0 ahead
    const char* now;
    DayTurn turn;
  } cases[] = {
      {"a date left behind by the build before", "2026-05-02 09:00", 1, "2026-05-02 23:00", Same},
      {"a date left two days behind", "2026-05-02 00:00", 2, "2026-05-02 13:00", Same},
      {"the stamp's day over", "2026-05-01 09:00", 1, "2026-05-02 00:10", Later},
      {"both over", "2026-04-30 09:00", 2, "2026-05-02 00:10", Later},
      {"a date kept further east, the stamp of the day before", "2026-05-01 23:30", -1, "2026-05-02 20:00", Same},
      {"a date kept further east, passed", "2026-05-01 23:30", 1, "2026-05-04 00:10", Later},
  };
  for (const auto& [what, stamp, keptDaysAgo, now, turn] : cases) {
    SCOPED_TRACE(what);
    // A negative number puts the kept date ahead: -1 on May 2 gives May 3.
    const std::int64_t keptDay = LocalDay(At(now)) - keptDaysAgo;
    double stamped = At(stamp);
    std::int64_t day = keptDay;
    EXPECT_EQ(TurnDay(stamped, day, At(now)), turn);
    // Same leaves the kept day as it was found, even where the stamp's date is later.
    EXPECT_EQ(day, turn == Same ? keptDay : LocalDay(At(now)));

    double nextDay = ToUnixTime(ToZeroOfTheDay(ToLocalDateTime(At(stamp))).AddDays(1));
    day = keptDay;
    EXPECT_EQ(TurnDayAtMidnight(nextDay, day, At(now)), turn);
    EXPECT_EQ(day, turn == Same ? keptDay : LocalDay(At(now)));

    DateTime dated = ToLocalDateTime(At(stamp));
    day = keptDay;
    EXPECT_EQ(TurnDay(dated, day, ToLocalDateTime(At(now))), turn);
  }
}

// Anyone can write any number into a save. One that no date holds is a stamp never made: its day turns, and the next
// read finds it mended.
TEST_F(ClockTest, AStampNoDateHoldsReadsAsNeverMade) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double lastSecond = 253'402'300'799;
  // The calendar's first and last seconds count as no date, while a moment one day inside either
  // end is one. Zero is dated too, although it also serves as the value of a stamp never made.
  const struct {
    double stamp;
    bool isDated;
  } cases[] = {
      {0, true},
      {-1, true},
      {kLastUnixTime, true},
      {lastSecond - 86'400, true},
      {-62'135'596'800 + 86'400, true},
      {lastSecond, false},
      {-62'135'596'800, false},
      {1e300, false},
      {-1e300, false},
      {9e18, false},
      {kInfinity, false},
      {-kInfinity, false},
      {std::numeric_limits<double>::quiet_NaN(), false},
  };
  const double now = At("2026-05-02T09:00Z");
  for (const auto& [stamp, isDated] : cases) {
    SCOPED_TRACE(stamp);
    EXPECT_EQ(IsDated(stamp), isDated);
    double kept = stamp;
    EXPECT_EQ(ForgetUndated(kept), !isDated);
    // An undated stamp is set to zero, and the return value tells that it changed. A dated one
    // returns false.
    if (!isDated) EXPECT_EQ(kept, 0);
    if (isDated) continue;

    // With no kept day, or with yesterday's, nothing holds the count back: each form must turn and
    // replace the bad stamp, and must not calculate with an infinity or a NaN.
    for (const std::int64_t keptDay : {std::int64_t{0}, LocalDay(now) - 1}) {
      double stamped = stamp;
      std::int64_t day = keptDay;
      EXPECT_EQ(TurnDay(stamped, day, now), DayTurn::Later);
      EXPECT_EQ(stamped, now);
      double nextDay = stamp;
      day = keptDay;
      EXPECT_EQ(TurnDayAtMidnight(nextDay, day, now), DayTurn::Later);
      EXPECT_EQ(day, LocalDay(now));
      double utcStamp = stamp;
      EXPECT_EQ(TurnUtcDay(utcStamp, now), DayTurn::Later);
      EXPECT_EQ(utcStamp, now);
    }
    // A date kept today still stands.
    double stamped = stamp;
    std::int64_t day = LocalDay(now);
    EXPECT_EQ(TurnDay(stamped, day, now), DayTurn::Same);
  }
  // The whole-number form: this fits in 64 bits but is far beyond the last date.
  std::int64_t whole = 9'000'000'000'000'000'000;
  EXPECT_TRUE(ForgetUndated(whole));
  EXPECT_EQ(whole, 0);
}

TEST_F(ClockTest, ATimeDueAPeriodAheadComesBackAlongItsGrid) {
  // A due time may lie at most one period, here 100, after now. One further off comes back by
  // whole periods: 330 at 90 goes to 230 and then 130, while 290 stops at 190, exactly one period
  // ahead. One already past stays.
  const struct {
    double due;
    double now;
    double brought;
  } cases[] = {{100, 90, 100}, {100, 200, 100}, {130, 90, 130}, {290, 90, 190}, {330, 90, 130}, {400, 0, 100}};
  for (const auto& [due, now, brought] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", due, now));
    double kept = due;
    EXPECT_EQ(BringDueBack(kept, now, 100), brought != due);
    EXPECT_EQ(kept, brought);
  }
  double stamp = 50;
  // A stamp at 50 is left alone at 60, being in the past; at 40 it lies ahead and is pulled back
  // to now.
  EXPECT_FALSE(BringBack(stamp, 60));
  EXPECT_TRUE(BringBack(stamp, 40));
  EXPECT_EQ(stamp, 40);
}

}  // namespace
}  // namespace Tavix::TimeUtil
