/*
 * Builds each family from the next finer one and overwrites a single field, so the finer fields
 * keep that family's defaults. The range overloads pack their bounds into a Field and pass it on
 * to the overload that takes one. Values aren't checked here: a number out of range is written as
 * it stands and fails when the field is parsed as a cron entry.
 */
#include "framework/cron/cron_builder.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tavix::CronBuilder {
namespace {

// An empty list leaves an empty field, which parsing rejects.
CronExpression With(CronExpression expression, std::string CronExpression::* field, const Field& value) {
  // `expression` is the function's own copy, and the member pointer selects the field to write.
  // The assignment bypasses the constructor, which would throw on empty text.
  expression.*field = value.text;
  return expression;
}

}  // namespace

Field::Field(int value) : text(fmt::to_string(value)) {}

Field::Field(std::vector<int> values) {
  // Duplicates stay in the text, so {12, 6, 6} becomes "6,6,12". The cron entry drops them when it
  // parses the field.
  std::ranges::sort(values);
  text = fmt::to_string(fmt::join(values, ","));
}

// The bounds 10 and 50 give "10-50", and an interval of 5 makes it "10-50/5". Reversed bounds are
// kept in their order, which the cron entry rejects.
Field::Field(int first, int last, int interval) : text(fmt::format("{}-{}", first, last)) {
  if (interval != 1) text += fmt::format("/{}", interval);
}

CronExpression CreateSecondlyTrigger() {
  return {};
}

CronExpression CreateMinutelyTrigger(const Field& seconds) {
  return With({}, &CronExpression::Seconds, seconds);
}

CronExpression CreateMinutelyTrigger(int firstSecond, int lastSecond, int interval) {
  return CreateMinutelyTrigger(Field(firstSecond, lastSecond, interval));
}

CronExpression CreateHourlyTrigger(const Field& minutes) {
  // Starting from the minutely default sets the seconds to 0. Otherwise the trigger could fire
  // many times within a chosen minute.
  return With(CreateMinutelyTrigger(), &CronExpression::Minutes, minutes);
}

CronExpression CreateHourlyTrigger(int firstMinute, int lastMinute, int interval) {
  return CreateHourlyTrigger(Field(firstMinute, lastMinute, interval));
}

CronExpression CreateDailyTrigger(const Field& hours) {
  return With(CreateHourlyTrigger(), &CronExpression::Hours, hours);
}

CronExpression CreateDailyTrigger(int firstHour, int lastHour, int interval) {
  return CreateDailyTrigger(Field(firstHour, lastHour, interval));
}

CronExpression CreateDailyTrigger(const DayFilter& daysOfWeekFilter) {
  // The 0 becomes the hours field, so the trigger fires at midnight on the chosen days.
  return CreateDailyTrigger(0, daysOfWeekFilter);
}

CronExpression CreateDailyTrigger(const Field& hours, const DayFilter& daysOfWeekFilter) {
  std::vector<int> days;
  // The enumerators' numbers go into the field, so they must match the 0 to 6 that
  // DaysOfWeekCronEntry accepts.
  for (const DayOfWeek day : daysOfWeekFilter) days.push_back(static_cast<int>(day));
  // `days` converts to a Field, which sorts it: Saturday and Sunday come in as 6, 0 and are
  // written as "0,6".
  return With(CreateDailyTrigger(hours), &CronExpression::DaysOfWeek, days);
}

CronExpression CreateDailyTrigger(int firstHour, int lastHour, const DayFilter& daysOfWeekFilter) {
  return CreateDailyTrigger(firstHour, lastHour, 1, daysOfWeekFilter);
}

CronExpression CreateDailyTrigger(int firstHour, int lastHour, int interval, const DayFilter& daysOfWeekFilter) {
  return CreateDailyTrigger(Field(firstHour, lastHour, interval), daysOfWeekFilter);
}

CronExpression CreateDailyOnlyWeekDayTrigger(const Field& hours) {
  using enum DayOfWeek;
  return CreateDailyTrigger(hours, {Monday, Tuesday, Wednesday, Thursday, Friday});
}

CronExpression CreateDailyOnlyWeekDayTrigger(int firstHour, int lastHour, int interval) {
  return CreateDailyOnlyWeekDayTrigger(Field(firstHour, lastHour, interval));
}

CronExpression CreateDailyOnlyWeekEndTrigger(const Field& hours) {
  return CreateDailyTrigger(hours, {DayOfWeek::Saturday, DayOfWeek::Sunday});
}

CronExpression CreateDailyOnlyWeekEndTrigger(int firstHour, int lastHour, int interval) {
  return CreateDailyOnlyWeekEndTrigger(Field(firstHour, lastHour, interval));
}

CronExpression CreateMonthlyTrigger(const Field& days) {
  return With(CreateDailyTrigger(), &CronExpression::Days, days);
}

CronExpression CreateMonthlyTrigger(int firstDay, int lastDay, int interval) {
  return CreateMonthlyTrigger(Field(firstDay, lastDay, interval));
}

CronExpression CreateYearlyTrigger(const Field& months) {
  // The monthly default brings day 1 and the daily one hour 0, so month 3 alone means midnight on
  // the first of March.
  return With(CreateMonthlyTrigger(), &CronExpression::Months, months);
}

CronExpression CreateYearlyTrigger(int firstMonth, int lastMonth, int interval) {
  return CreateYearlyTrigger(Field(firstMonth, lastMonth, interval));
}

}  // namespace Tavix::CronBuilder
