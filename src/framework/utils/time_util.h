// The game's clock and its calendar questions. Times named unixTime are seconds since 1970, UTC.
//
// The clock is read from the device once a boot of the device, or set from the server, and then runs on the time since
// the device started: setting the device's clock while the device stays up changes nothing in the game, even across
// starts of the game, until the device restarts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar/date_time.h"
#include "framework/namespace.h"

namespace Tavix::TimeUtil {

DateTime UtcNow();
DateTime LocalNow();
double CurrentUnixTime();
// Holds over the device's clock for the rest of the run.
void SetServerTime(double unixTime);

// The game's clock in one boot of the device: the time is `offset` plus the device's time since it started.
struct BootClock {
  std::string bootId;
  double offset = 0;
};
// Takes up the clock that an earlier start kept when it is of this boot; after a restart of the device, or on a device
// whose boot cannot be named, it reads the device's clock afresh. A time set by the server holds over both. Gives the
// clock to keep for the next start.
BootClock ResumeBootClock(const BootClock& kept);
// Whole hours east of UTC, without daylight saving.
int TimezoneOffset();

// These round to the millisecond, and throw std::out_of_range outside the years 1 to 9999.
DateTime ToUtcDateTime(double unixTime);
DateTime ToLocalDateTime(double unixTime);
inline DateTime UnixTimeToUtcDateTime(double unixTime) {
  return ToUtcDateTime(unixTime);
}
inline DateTime UnixTimeToLocalDateTime(double unixTime) {
  return ToLocalDateTime(unixTime);
}

// A value of unspecified kind is read as local time.
double ToUnixTime(DateTime dateTime, bool toMillisecond = false);
inline double DateTimeToUnixTime(DateTime dateTime) {
  return ToUnixTime(dateTime);
}

// Never negative: a time in the future counts like one in the past.
double SecondsElapsed(double unixTime);
double SecondsElapsed(double unixTime1, double unixTime2);

// Compares the dates as they read, whatever their kinds.
bool IsSameDay(DateTime dt1, DateTime dt2);
bool IsUtcSameDay(double unixTime1, double unixTime2);
bool IsLocalSameDay(double unixTime1, double unixTime2);

// The kind is unspecified, so ToUnixTime reads even a UTC date's midnight as local.
DateTime ToZeroOfTheDay(DateTime dt);

// How the day of a daily count stands against today.
enum class DayTurn {
  Same,      // the count goes on
  Later,     // a later day has begun: the count starts again
  PutRight,  // its day lay ahead of today, as when the clock ran ahead and has been put right: it counts as today
};

// Every daily count of the game decides its day here. Only a later day starts a count again, so setting the clock back
// gives nothing. A day ahead of today counts as today, and the count is brought back to it without starting again, so
// that the next real midnight starts it as usual. Unless the day is the same, the stamp of the count's day becomes now.
DayTurn TurnDay(double& stampUnixTime, double now, bool useUtc = false);
// The same for a stamp kept as a date and time, its date read against now's as both read.
DayTurn TurnDay(DateTime& stamp, DateTime now);
// The same for a count that keeps the local midnight at which its next day begins: on a later day, and when it lies
// beyond the midnight after now, it becomes that midnight.
DayTurn TurnDayAtMidnight(double& nextDayUnixTime, double now);

// A moment of the past that lies ahead of now was stamped while the clock ran ahead: it counts as now. True when it
// moved.
bool BringBack(double& stampUnixTime, double now);
// A time that falls due every `period` seconds can lie at most a period ahead. One that lies further was set while the
// clock ran ahead: it comes back along its grid to the first point after now. True when it moved.
bool BringDueBack(double& dueUnixTime, double now, double period);

double GetFinishUnixTime(std::int64_t startUnixTime, int addMonths = 0, int addDays = 0, int addHours = 0,
                         int addMinutes = 0, int addSeconds = 0);

// The number of calendar days touched: 1 for the same day, 2 for the next.
int GetCrossDaysSpan(double startUnixTime, double endUnixTime, bool useUtc = false);
// The number of month ends between the two.
int GetCrossMonthsSpan(double startUnixTime, double endUnixTime, bool useUtc = false);

inline std::string ToISO8601String(DateTime dt) {
  return dt.ToIsoString();
}
inline std::optional<DateTime> TryParseISO8601String(std::string_view text) {
  return DateTime::TryParse(text);
}

}  // namespace Tavix::TimeUtil
