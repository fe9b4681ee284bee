// A length of time, in ticks of 100 nanoseconds.
#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

struct TimeSpan {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  // Rounds to the millisecond, halves away from zero. Throws std::out_of_range for more than the calendar holds.
  static TimeSpan FromSeconds(double seconds);

  // The pieces of "2天03:04:05"; each has the sign of the whole.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;

  std::int64_t ticks = 0;

 private:
  // The whole units are kept apart because a tick count has more digits than a double.
  constexpr double In(std::int64_t unit) const {
    const std::int64_t whole = ticks / unit;
    return static_cast<double>(whole) + static_cast<double>(ticks % unit) / static_cast<double>(unit);
  }
};

}  // namespace Engine
