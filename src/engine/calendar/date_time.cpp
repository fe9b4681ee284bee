/*
 * Stores a date as ticks since the start of the year 1 and works out year, month and day from them
 * through std::chrono when asked. Arithmetic passes through FromTicks, which throws outside the
 * calendar, while conversions between UTC and local time are clamped to its ends. The offsets for
 * those come from the zone of WallClock.
 */
#include "engine/calendar/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/calendar/wall_clock.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::sys_days day) {
  return (day - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

// The last tick before the year 10000 begins.
constexpr std::int64_t kMaxTicks = TicksAt(chrono::year(DateTime::kMaxYear + 1) / 1 / 1) - 1;

chrono::sys_days DayAt(std::int64_t ticks) {
  return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

void RequireWithin(std::int64_t value, std::int64_t min, std::int64_t max) {
  if (value < min || value > max) throw std::out_of_range("The date is not in the calendar");
}

DateTime Shifted(DateTime value, TimeSpan offset, DateTimeKind kind) {
  return DateTime::FromTicks(std::clamp<std::int64_t>(value.Ticks() + offset.ticks, 0, kMaxTicks), kind);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  // DaysInMonth checks the year and month before the day is compared, so all three are valid when
  // the ticks are computed.
  RequireWithin(day, 1, DaysInMonth(year, month));
  RequireWithin(hour, 0, 23);
  RequireWithin(minute, 0, 59);
  RequireWithin(second, 0, 59);
  ticks_ = TicksAt(chrono::year(year) / month / day) + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  RequireWithin(ticks, 0, kMaxTicks);
  DateTime value;
  value.ticks_ = ticks;
  value.kind_ = kind;
  return value;
}

DateTime DateTime::MaxValue() {
  return FromTicks(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
  return FromTicks(TicksAt(chrono::sys_days()), DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
  RequireWithin(year, 1, kMaxYear);
  RequireWithin(month, 1, 12);
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
  return UnixEpoch().AddSeconds(WallClock::UnixTime());
}

int DateTime::Year() const {
  return int{chrono::year_month_day(DayAt(ticks_)).year()};
}

int DateTime::Month() const {
  return static_cast<int>(unsigned{chrono::year_month_day(DayAt(ticks_)).month()});
}

int DateTime::Day() const {
  return static_cast<int>(unsigned{chrono::year_month_day(DayAt(ticks_)).day()});
}

int DateTime::DayOfYear() const {
  return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(DayAt(ticks_)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
  // Counts months from the year 0 in 64 bits, so a large argument cannot overflow. For 31 January
  // 2026 plus 1, the index is 24313, which gives year 2026 and month 2, and the day drops to 28.
  // An index before the year 1 throws in DaysInMonth.
  const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind_) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Bounding the span first keeps the addition below from overflowing.
  RequireWithin(span.ticks, -kMaxTicks, kMaxTicks);
  DateTime sum = FromTicks(ticks_ + span.ticks, kind_);
  // FromTicks starts with the flag off, so it has to be carried over.
  sum.firstReading_ = firstReading_;
  return sum;
}

TimeSpan DateTime::LocalOffset() const {
  return WallClock::Zone().OffsetAtLocal(*this, firstReading_);
}

DateTime DateTime::ToUniversalTime() const {
  return kind_ == DateTimeKind::Utc ? *this : Shifted(*this, -LocalOffset(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const TimeSpan offset = WallClock::Zone().OffsetAtUtc(*this);
  DateTime local = Shifted(*this, offset, DateTimeKind::Local);
  // The flag is still off here, so LocalOffset answers for the second reading. If clocks go back
  // from +2 to +1 at 03:00, 00:30 UTC becomes 02:30 at +2, the answer is +1, and the flag is set.
  // For 01:30 UTC, also 02:30, both are +1 and it stays off.
  local.firstReading_ = local.LocalOffset() != offset;
  return local;
}

}  // namespace Engine
