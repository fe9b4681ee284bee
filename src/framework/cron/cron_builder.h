// Makes the common cron expressions. Each family takes one value, a list such as {12, 6}, or a range.
#pragma once

#include <initializer_list>
#include <vector>

#include "framework/cron/cron_expression.h"

namespace Tavix::CronBuilder {

// The order is part of the format, because the numbers are written into the days-of-week field,
// where Sunday is 0.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
using DayFilter = std::vector<DayOfWeek>;

// The text of the field that a family varies.
struct Field {
  // Left implicit so that callers can pass a plain number or a braced list where a Field is
  // expected.
  Field(int value);
  Field(std::vector<int> values);
  // Braces choose this constructor even for three numbers: Field{1, 5, 2} is the list "1,2,5",
  // while Field(1, 5, 2) is the range "1-5/2".
  Field(std::initializer_list<int> values) : Field(std::vector<int>(values)) {}
  Field(int first, int last, int interval);

  std::string text;
};

CronExpression CreateSecondlyTrigger();

CronExpression CreateMinutelyTrigger(const Field& seconds = 0);
// Two bare numbers are a range: (10, 50) covers each second from 10 to 50, while ({10, 50}) names
// just those two.
CronExpression CreateMinutelyTrigger(int firstSecond, int lastSecond, int interval = 1);

CronExpression CreateHourlyTrigger(const Field& minutes = 0);
CronExpression CreateHourlyTrigger(int firstMinute, int lastMinute, int interval = 1);

CronExpression CreateDailyTrigger(const Field& hours = 0);
CronExpression CreateDailyTrigger(int firstHour, int lastHour, int interval = 1);
CronExpression CreateDailyTrigger(const DayFilter& daysOfWeekFilter);
CronExpression CreateDailyTrigger(const Field& hours, const DayFilter& daysOfWeekFilter);
CronExpression CreateDailyTrigger(int firstHour, int lastHour, const DayFilter& daysOfWeekFilter);
// 8, 18 and 2 give the hours 8, 10, 12, 14, 16 and 18 on each day of the filter.
CronExpression CreateDailyTrigger(int firstHour, int lastHour, int interval, const DayFilter& daysOfWeekFilter);

CronExpression CreateDailyOnlyWeekDayTrigger(const Field& hours = 0);
CronExpression CreateDailyOnlyWeekDayTrigger(int firstHour, int lastHour, int interval = 1);

CronExpression CreateDailyOnlyWeekEndTrigger(const Field& hours = 0);
CronExpression CreateDailyOnlyWeekEndTrigger(int firstHour, int lastHour, int interval = 1);

// Days and months count from 1, so a default of 0 would be rejected in parsing.
CronExpression CreateMonthlyTrigger(const Field& days = 1);
CronExpression CreateMonthlyTrigger(int firstDay, int lastDay, int interval = 1);

CronExpression CreateYearlyTrigger(const Field& months = 1);
CronExpression CreateYearlyTrigger(int firstMonth, int lastMonth, int interval = 1);

}  // namespace Tavix::CronBuilder
