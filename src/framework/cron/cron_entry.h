// One parsed field of a cron expression: a list of "*", "5" or "10-50", each with an optional "/step".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/namespace.h"

namespace Tavix {

class CronEntryBase {
 public:
  static constexpr int RolledOver = -1;

  // Throws std::invalid_argument with the reason.
  CronEntryBase(std::string expression, int minValue, int maxValue);

  // Ascending, each value once, never empty.
  const std::vector<int>& Values() const { return values_; }
  const std::string& Expression() const { return expression_; }
  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }

  int First() const { return values_.front(); }
  // The smallest value at or above `start`, or RolledOver.
  int Next(int start) const;
  bool Allows(int value) const { return Next(value) == value; }

 private:
  struct Range {
    int first;
    int last;
  };

  void AddItem(std::string_view item);
  Range ReadRange(std::string_view base, bool hasStep) const;

  std::string expression_;
  int minValue_;
  int maxValue_;
  std::vector<int> values_;
};

template <int kMinValue, int kMaxValue>
struct CronEntry : CronEntryBase {
  explicit CronEntry(std::string expression) : CronEntryBase(std::move(expression), kMinValue, kMaxValue) {}
};

using ICronEntry = CronEntryBase;
using SecondsCronEntry = CronEntry<0, 59>;
using MinutesCronEntry = CronEntry<0, 59>;
using HoursCronEntry = CronEntry<0, 23>;
using DaysCronEntry = CronEntry<1, 31>;
using MonthsCronEntry = CronEntry<1, 12>;
using DaysOfWeekCronEntry = CronEntry<0, 6>;  // Sunday is 0.

}  // namespace Tavix
