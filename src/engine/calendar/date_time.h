// A date and a time of day in the years 1 to 9999. Whatever would leave that range throws std::out_of_range.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar/time_span.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr int kMaxYear = 9999;

  // The earliest value: midnight of 1 January of the year 1.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();
  static int DaysInMonth(int year, int month);

  // The device's clock. Rules of the game read TimeUtil, which the player cannot wind back.
  static DateTime Now();
  static DateTime UtcNow();

  // Reads "2026-03-08T14:05:09.1234567+08:00" and its shorter forms, such as "2026/03/08 14:05" and "2026-03-08".
  // A "Z" gives a UTC value, an offset a local one.
  static std::optional<DateTime> TryParse(std::string_view text);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfYear() const;  // From 1.
  int DayOfWeek() const;  // Sunday is 0.
  TimeSpan TimeOfDay() const { return {ticks_ % TimeSpan::kTicksPerDay}; }
  DateTime Date() const { return *this - TimeOfDay(); }

  // Keeps the day of the month, or takes the last day of a shorter month.
  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  // The same reading as another kind.
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }
  // Both take an unspecified value to be of the other kind, and stop at the ends of the calendar.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Replaces yyyy, MM, M, dd, d, HH, mm, ss and fffffff; the rest of the pattern is copied.
  std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;
  // The form that TryParse reads back without loss.
  std::string ToIsoString() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }

  // Differences and comparisons look at the readings and ignore the kinds.
  TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  TimeSpan LocalOffset() const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  // When clocks go back an hour is read twice. A value converted from UTC remembers that it is the first reading.
  bool firstReading_ = false;
};

}  // namespace Engine
