#include "framework/utils/time_util.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/calendar/wall_clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/format/arithmetic.h"

namespace Tavix::TimeUtil {
namespace {

double DeviceOffset() {
  return WallClock::UnixTime() - WallClock::Uptime();
}

// The game's time is diffUnixTime plus the device's time since it started, within the calendar. A start that found less
// time since the device started than its boot had kept counts it on from the kept count: the boot's count is uptimeSkew
// ahead.
struct GameClock {
  double diffUnixTime = DeviceOffset();
  bool isFromServer = false;
  std::optional<std::string> bootId;
  double uptimeSkew = 0;
};

// Written at once, so they agree to the rounding of the time kept.
constexpr double kAgreement = 1;

bool Agrees(const KeptClock& kept) {
  return std::isfinite(kept.uptime) && kept.uptime >= 0 &&
         std::abs(kept.offset + kept.uptime - kept.unixTime) <= kAgreement;
}

// The game's time at that time since the device started. It stops at the calendar's end.
double GameTime(double uptime) {
  return std::clamp(Global<GameClock>().diffUnixTime + uptime, kFirstUnixTime, kLastUnixTime);
}

DateTime ToDateTime(double unixTime, bool useUtc) {
  return useUtc ? ToUtcDateTime(unixTime) : ToLocalDateTime(unixTime);
}

}  // namespace

DateTime UtcNow() {
  return ToUtcDateTime(GameTime(WallClock::Uptime()));
}

DateTime LocalNow() {
  return UtcNow().ToLocalTime();
}

double CurrentUnixTime() {
  return ToUnixTime(UtcNow());
}

void SetServerTime(double unixTime) {
  GameClock& clock = Global<GameClock>();
  clock.diffUnixTime = unixTime - WallClock::Uptime();
  clock.isFromServer = true;
  clock.uptimeSkew = 0;
}

bool IsInCalendar(double unixTime) {
  return unixTime >= kFirstUnixTime && unixTime <= kLastUnixTime;
}

void ResumeBootClock(const KeptClock& kept) {
  GameClock& clock = Global<GameClock>();
  const double uptime = WallClock::Uptime();
  clock.bootId = WallClock::BootId();
  clock.uptimeSkew = 0;
  if (clock.isFromServer) return;
  const bool isSameBoot = !clock.bootId->empty() && kept.bootId == *clock.bootId;
  // The floor: the kept time, moved on by the time since the device started in the boot that kept it.
  std::optional<double> floor;
  if (kept.unixTime >= kFirstUnixTime) {
    floor = kept.unixTime;
    if (isSameBoot && Agrees(kept)) {
      clock.uptimeSkew = std::max(0.0, kept.uptime - uptime);
      *floor += uptime + clock.uptimeSkew - kept.uptime;
    }
    floor = std::min(*floor, kLastUnixTime);
  } else if (isSameBoot && IsInCalendar(kept.offset + uptime)) {
    floor = kept.offset + uptime;  // written before the time was kept
  }
  // The later of it and the device's clock, which outside the calendar is damage.
  double now = WallClock::UnixTime();
  if (!IsInCalendar(now)) {
    now = floor.value_or(std::clamp(now, kFirstUnixTime, kLastUnixTime));
  } else if (floor) {
    now = std::max(now, *floor);
  }
  clock.diffUnixTime = now - uptime;
}

// The time and the time since the start are of one reading, so that the record agrees with itself.
KeptClock KeepClock() {
  const GameClock& clock = Global<GameClock>();
  const double uptime = WallClock::Uptime();
  const double unixTime = ToUnixTime(ToUtcDateTime(GameTime(uptime)));
  return {.bootId = clock.bootId ? *clock.bootId : WallClock::BootId(),
          .offset = unixTime - (uptime + clock.uptimeSkew),
          .uptime = uptime + clock.uptimeSkew,
          .unixTime = unixTime};
}

int TimezoneOffset() {
  return WallClock::Zone().BaseOffset(UtcNow()).Hours();
}

DateTime ToUtcDateTime(double unixTime) {
  return DateTime::UnixEpoch().AddSeconds(unixTime);
}

DateTime ToLocalDateTime(double unixTime) {
  return ToUtcDateTime(unixTime).ToLocalTime();
}

double ToUnixTime(DateTime dateTime, bool toMillisecond) {
  const TimeSpan sinceEpoch = dateTime.ToUniversalTime() - DateTime::UnixEpoch();
  return toMillisecond ? sinceEpoch.TotalMilliseconds() : sinceEpoch.TotalSeconds();
}

double SecondsElapsed(double unixTime) {
  return SecondsElapsed(CurrentUnixTime(), unixTime);
}

double SecondsElapsed(double unixTime1, double unixTime2) {
  return std::abs(unixTime1 - unixTime2);
}

bool IsSameDay(DateTime dt1, DateTime dt2) {
  return dt1.Date() == dt2.Date();
}

bool IsUtcSameDay(double unixTime1, double unixTime2) {
  return IsSameDay(ToUtcDateTime(unixTime1), ToUtcDateTime(unixTime2));
}

bool IsLocalSameDay(double unixTime1, double unixTime2) {
  return IsSameDay(ToLocalDateTime(unixTime1), ToLocalDateTime(unixTime2));
}

DateTime ToZeroOfTheDay(DateTime dt) {
  return dt.Date().WithKind(DateTimeKind::Unspecified);
}

// A day inside either end of the dates, so that a dated stamp's local reading, its day and the midnight after it are
// dates too.
bool IsDated(double unixTime) {
  constexpr double kDay = 86'400;
  constexpr double kFirstDate = -62'135'596'800;  // 1 January of the year 1
  constexpr double kLastDate = 253'402'300'799;   // the last second of 9999
  return unixTime >= kFirstDate + kDay && unixTime <= kLastDate - kDay;
}

namespace {

template <class Stamp>
bool ForgetIfUndated(Stamp& stampUnixTime) {
  if (IsDated(static_cast<double>(stampUnixTime))) return false;
  Log::Warning("A kept stamp, {}, is no date the calendar holds: it reads as never made", stampUnixTime);
  stampUnixTime = 0;
  return true;
}

}  // namespace

bool ForgetUndated(double& stampUnixTime) {
  return ForgetIfUndated(stampUnixTime);
}

bool ForgetUndated(std::int64_t& stampUnixTime) {
  return ForgetIfUndated(stampUnixTime);
}

std::int64_t LocalDay(double unixTime) {
  return (ToZeroOfTheDay(ToLocalDateTime(unixTime)) - DateTime::UnixEpoch()).Days();
}

namespace {

std::int64_t DayOf(DateTime reading) {
  return (reading.Date() - DateTime::UnixEpoch()).Days();
}

// Which way a count turns, from the date it kept and the dates of today and of its stamp. The later of the two dates
// stands: a build that ignores the kept date turns the day by the stamp alone and moves it on, and the date it left
// behind must not give that day again.
DayTurn Turn(std::int64_t today, std::int64_t keptDay, std::int64_t stampDay, bool isStampAhead) {
  const std::int64_t day = std::max(keptDay, stampDay);
  if (today > day) return DayTurn::Later;
  // A date ahead of today with a stamp of the past is one kept in a zone further east: it stands. A stamp that lies
  // ahead, in a save from before the game kept its time, is a clock set back, and is brought back to now.
  return isStampAhead && day > today ? DayTurn::Ahead : DayTurn::Same;
}

}  // namespace

DayTurn TurnDay(double& stampUnixTime, std::int64_t& keptDay, double now) {
  ForgetUndated(stampUnixTime);
  const std::int64_t today = LocalDay(now);
  const DayTurn turn = Turn(today, keptDay, LocalDay(stampUnixTime), stampUnixTime > now);
  if (turn != DayTurn::Same) {
    stampUnixTime = now;
    keptDay = today;
  }
  return turn;
}

DayTurn TurnDay(DateTime& stamp, std::int64_t& keptDay, DateTime now) {
  const std::int64_t today = DayOf(now);
  const DayTurn turn = Turn(today, keptDay, DayOf(stamp), stamp.ToUniversalTime() > now.ToUniversalTime());
  if (turn != DayTurn::Same) {
    stamp = now;
    keptDay = today;
  }
  return turn;
}

DayTurn TurnUtcDay(double& stampUnixTime, double now) {
  ForgetUndated(stampUnixTime);
  const DateTime stampDay = ToUtcDateTime(stampUnixTime).Date();
  const DateTime today = ToUtcDateTime(now).Date();
  if (stampDay == today) return DayTurn::Same;
  stampUnixTime = now;
  return stampDay < today ? DayTurn::Later : DayTurn::Ahead;
}

DayTurn TurnDayAtMidnight(double& nextDayUnixTime, std::int64_t& keptDay, double now) {
  ForgetUndated(nextDayUnixTime);
  const std::int64_t today = LocalDay(now);
  // None kept is a day long past.
  const std::int64_t stampDay = nextDayUnixTime > 0 ? LocalDay(nextDayUnixTime) - 1 : 0;
  const DayTurn turn = Turn(today, keptDay, stampDay, stampDay > today);
  if (turn != DayTurn::Same) {
    nextDayUnixTime = ToUnixTime(ToZeroOfTheDay(ToLocalDateTime(now)).AddDays(1));
    keptDay = today;
  }
  return turn;
}

bool BringBack(double& stampUnixTime, double now) {
  if (stampUnixTime <= now) return false;
  stampUnixTime = now;
  return true;
}

bool BringDueBack(double& dueUnixTime, double now, double period) {
  if (period <= 0 || dueUnixTime - now <= period) return false;
  const double ahead = std::fmod(dueUnixTime - now, period);
  dueUnixTime = now + (ahead > 0 ? ahead : period);
  return true;
}

double GetFinishUnixTime(std::int64_t startUnixTime, int addMonths, int addDays, int addHours, int addMinutes,
                         int addSeconds) {
  const DateTime start = ToUtcDateTime(static_cast<double>(startUnixTime));
  return ToUnixTime(
      start.AddMonths(addMonths).AddDays(addDays).AddHours(addHours).AddMinutes(addMinutes).AddSeconds(addSeconds));
}

int GetCrossDaysSpan(double startUnixTime, double endUnixTime, bool useUtc) {
  const TimeSpan span = ToDateTime(endUnixTime, useUtc) - ToZeroOfTheDay(ToDateTime(startUnixTime, useUtc));
  // In single precision the first moments after a distant midnight still count to the day before.
  return CeilToInt(static_cast<float>(span.TotalDays()));
}

int GetCrossMonthsSpan(double startUnixTime, double endUnixTime, bool useUtc) {
  const DateTime start = ToDateTime(startUnixTime, useUtc);
  const DateTime end = ToDateTime(endUnixTime, useUtc);
  return std::abs((end.Year() - start.Year()) * 12 + end.Month() - start.Month());
}

}  // namespace Tavix::TimeUtil
