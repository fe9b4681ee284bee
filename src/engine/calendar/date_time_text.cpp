// DateTime to and from text.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/calendar/date_time.h"
#include "engine/format/text.h"

namespace Engine {
namespace {

constexpr int kFractionDigits = 7;
constexpr int kMaxOffsetHours = 14;

// Walks a date's text. What it cannot read throws std::out_of_range, as a date outside the calendar does.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest_(text) {}

  // The steps take their characters from the front of rest_ in turn, so their order is the order
  // of the text. Anything left at the end makes the whole text invalid.
  DateTime Read() {
    DateTime value = Date();
    if (Skip("T ")) value = InZone(WithTime(value));
    Require(rest_.empty());
    return value;
  }

 private:
  DateTime Date() {
    const int year = Number(4, 4);
    const int month = NumberAfter("-/");
    return {year, month, NumberAfter("-/")};
  }

  DateTime WithTime(DateTime date) {
    const int hour = Number(1, 2);
    const int minute = NumberAfter(":");
    const int second = Skip(":") ? Number(1, 2) : 0;
    const TimeSpan fraction = Skip(".") ? Fraction() : TimeSpan();
    // Hour, minute and second are not checked while reading; the constructor throws for a value
    // such as 25:00.
    return DateTime(date.Year(), date.Month(), date.Day(), hour, minute, second) + fraction;
  }

  TimeSpan Fraction() {
    Require(AtDigit());
    TimeSpan fraction;
    // The first digit counts tenths of a second, the next hundredths, so ".25" adds 2 tenths and 5
    // hundredths. Once the unit has fallen to 0, further digits are read but add nothing.
    for (auto unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) fraction.ticks += Number(1, 1) * unit;
    return fraction;
  }

  DateTime InZone(DateTime reading) {
    if (Skip("Z")) return reading.WithKind(DateTimeKind::Utc);
    // The sign must be looked at before Skip removes it.
    const int sign = rest_.starts_with('-') ? -1 : 1;
    if (!Skip("+-")) return reading;
    const int hours = Number(1, 2);
    // Accepts "+08:00", "+0800" and "+8"; after a colon two digits are required.
    const int minutes = Skip(":") || AtDigit() ? Number(2, 2) : 0;
    Require(hours <= kMaxOffsetHours && minutes < 60);
    // The earliest value stands for "never", and has no UTC time east of Greenwich.
    if (reading == DateTime::MinValue()) return reading.WithKind(DateTimeKind::Local);
    // For 14:05 at +08:00 this takes off 480 minutes and gets 06:05, which ToLocalTime takes as
    // UTC because its kind is unspecified. The result is the reading in the device's zone, not in
    // that of the text.
    return reading.AddMinutes(-sign * (hours * 60 + minutes)).ToLocalTime();
  }

  int NumberAfter(std::string_view separators) {
    Require(Skip(separators));
    return Number(1, 2);
  }

  // Stops at maxDigits and leaves the rest for the next step, so "123" read as one or two digits
  // gives 12 and leaves "3".
  int Number(int minDigits, int maxDigits) {
    int value = 0;
    int digits = 0;
    for (; digits < maxDigits && AtDigit(); ++digits, rest_.remove_prefix(1)) value = value * 10 + (rest_[0] - '0');
    Require(digits >= minDigits);
    return value;
  }

  bool Skip(std::string_view anyOf) {
    if (rest_.find_first_of(anyOf) != 0) return false;
    rest_.remove_prefix(1);
    return true;
  }

  bool AtDigit() const { return !rest_.empty() && IsAsciiDigit(rest_[0]); }

  static void Require(bool condition) {
    if (!condition) throw std::out_of_range("Not a date");
  }

  std::string_view rest_;
};

std::optional<std::int64_t> FieldOf(const DateTime& value, char letter) {
  switch (letter) {
    case 'y':
      return value.Year();
    case 'M':
      return value.Month();
    case 'd':
      return value.Day();
    case 'H':
      return value.Hour();
    case 'm':
      return value.Minute();
    case 's':
      return value.Second();
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  try {
    // Impossible dates such as 2026-02-30 end here too, as the constructor throws the same
    // exception.
    return DateReader(Trim(text)).Read();
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // A run is a stretch of one repeated character: "yyyy/MM" gives runs of 4, 1 and 2.
    const auto run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    if (pattern[0] == 'f') {
      // Padded to seven digits and then cut, not rounded: a fraction of 1234567 ticks under "fff"
      // gives "123".
      text += fmt::format("{:0{}}", ticks_ % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, run);
    } else if (const auto field = FieldOf(*this, pattern[0])) {
      // The run is a minimum width: March is "03" for MM and "3" for M, but a year under "yy"
      // keeps its four digits.
      text += fmt::format("{:0{}}", *field, run);
    } else {
      text += pattern.substr(0, run);
    }
    pattern.remove_prefix(run);
  }
  return text;
}

std::string DateTime::ToIsoString() const {
  const std::string reading = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  if (kind_ != DateTimeKind::Local) return kind_ == DateTimeKind::Utc ? reading + "Z" : reading;
  const TimeSpan offset = LocalOffset();
  // The sign is written on its own, because an offset of minus 30 minutes has 0 hours and would
  // lose it.
  return fmt::format("{}{}{:02}:{:02}", reading, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

}  // namespace Engine
