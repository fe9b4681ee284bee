// A parsed cron expression, and the search for its occurrences. It knows nothing of time zones.
#pragma once

#include <optional>

#include "engine/calendar/date_time.h"
#include "framework/cron/cron_entry.h"
#include "framework/cron/cron_expression.h"

namespace Tavix {

class CronSchedule {
 public:
  // All three throw std::invalid_argument with the reason.
  explicit CronSchedule(const CronExpression& expression);
  static CronSchedule Parse(std::string_view cronExpression);
  static CronSchedule Parse(std::string seconds, std::string minutes, std::string hours, std::string days,
                            std::string months, std::string daysOfWeek);

  // The first occurrence after `start` and before `end`.
  std::optional<DateTime> GetNext(DateTime start, DateTime end = DateTime::MaxValue()) const;
  std::vector<DateTime> GetAll(DateTime start, DateTime end) const;

  std::string ToString() const;

 private:
  bool AllowsDate(DateTime date) const;
  std::optional<DateTime> FirstOnSameDay(DateTime earliest) const;

  SecondsCronEntry seconds_;
  MinutesCronEntry minutes_;
  HoursCronEntry hours_;
  DaysCronEntry days_;
  MonthsCronEntry months_;
  DaysOfWeekCronEntry daysOfWeek_;
};

}  // namespace Tavix
