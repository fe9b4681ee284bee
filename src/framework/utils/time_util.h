// The game's clock and its calendar questions. Times named unixTime are seconds since 1970, UTC.
//
// The game's time never runs back: at every start it is the later of the device's clock and a floor, the latest time
// that the archive kept, moved on by the time since the device started where the device has not restarted since. So a
// clock set back gives nothing, and a clock moved on gives what waiting that long gives, once. The time never leaves
// the calendar.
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

// The times the game keeps and shows: from 1971 to the end of 9998. The game's time stops at the end. Outside them a
// device's clock is damage. 0 stays free to mean never, and the last year of the dates is left for the ends of periods
// bought near the end.
inline constexpr double kFirstUnixTime = 31'536'000;
inline constexpr double kLastUnixTime = 253'370'764'799;
bool IsInCalendar(double unixTime);

// What the archive keeps of the game's clock, written with every record.
struct KeptClock {
  std::string bootId;   // the boot of the device that wrote it; empty where it could not be named
  double offset = 0;    // the game's time less the device's time since it started, in that boot
  double uptime = 0;    // the device's time since it started, at the write, as that boot counts it for the game
  double unixTime = 0;  // the game's time at the write; 0 in an archive written before it was kept
};
// Sets the game's clock from what the archive kept. The game's time is the later of the device's clock and the floor:
// - the floor is the kept time, moved on by the time since the device started where the boot is the one that kept it
//   and the record agrees with itself, and not moved on otherwise (after a restart of the device, where the boot cannot
//   be named, for a save from another device). A start that finds less time since the device started than was kept
//   (one in a time namespace of its own) counts on from the kept count, and so do the starts after it, until the
//   device's own count passes it;
// - neither leaves the calendar: a kept time past its end is the end, and so is a floor moved past it;
// - a device's clock outside the calendar is damage, and the floor holds alone.
// Where nothing was kept, the device's clock is brought into the calendar. An archive written before the time was kept
// takes its floor from its offset in the boot that wrote it, and has none after a restart of the device. A time set by
// the server holds over all of it.
void ResumeBootClock(const KeptClock& kept);
// The clock as it runs, to be kept with the next write.
KeptClock KeepClock();
// Whole hours east of UTC, without daylight saving.
int TimezoneOffset();

// Whether a stamp kept in a record is a moment that the dates hold, with a day to spare at either end for the midnights
// around it. An archive is sealed with a password that anyone can read, so a kept number may be anything.
bool IsDated(double unixTime);
// Every stamp that a record keeps is read through here before it becomes a time: one that no date can hold reads as
// absent, 0, as a stamp never made does, so that its day turns and a period or timer that it ends has ended. It is
// mended in place, so the log says so once and the next write keeps 0. True when it was mended.
bool ForgetUndated(double& stampUnixTime);
bool ForgetUndated(std::int64_t& stampUnixTime);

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
  Same,   // the count goes on
  Later,  // a later day has begun: the count starts again
  Ahead,  // its stamp lies ahead of now, which only a save written before the game kept its time can hold
};

// The account's local date of a moment, as a count of days since 1970.
std::int64_t LocalDay(double unixTime);

// Every daily count of the game decides its day here. A count that turns at the account's local midnight keeps the
// local date of its last turn beside its stamp, and starts again only on a date later than both that date and its
// stamp's: so no change of zone can give a day twice, and neither can a build that knows nothing of the kept date and
// turns the day by the stamp alone. A save from before it kept the date has only its stamp's. The game's time never
// runs back, so no stamp lies ahead of now, except in a save written before: that day counts as today, and the stamp
// comes back to now, so that such a save loads with nothing lost and nothing given. Unless the day is the same, the
// stamp becomes now and the kept date today. A stamp that no date holds is none.
DayTurn TurnDay(double& stampUnixTime, std::int64_t& keptDay, double now);
// The same for a stamp kept as a date and time.
DayTurn TurnDay(DateTime& stamp, std::int64_t& keptDay, DateTime now);
// The same for a count that keeps the local midnight at which its next day begins, whose stamp's day is the one before
// it: on a later day, and when it lies beyond the midnight after now, it becomes that midnight.
DayTurn TurnDayAtMidnight(double& nextDayUnixTime, std::int64_t& keptDay, double now);
// A count that turns at UTC midnight, whose dates no zone moves.
DayTurn TurnUtcDay(double& stampUnixTime, double now);

// Only a save written before the game kept its time holds a moment of the past that lies ahead of now: it counts as
// now. True when it moved.
bool BringBack(double& stampUnixTime, double now);
// A time that falls due every `period` seconds lies at most a period ahead. One that lies further, in a save written
// before the game kept its time, comes back along its grid to the first point after now. True when it moved.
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
