#include "framework/cron/cron_schedule.h"

#include <stdexcept>

#include "engine/format/text.h"

namespace Tavix {
namespace {

// The rarest date, 29 February on a given day of the week, comes round within 40 years.
constexpr int kSearchYears = 40;

}  // namespace

CronSchedule::CronSchedule(const CronExpression& expression)
    : seconds_(expression.Seconds),
      minutes_(expression.Minutes),
      hours_(expression.Hours),
      days_(expression.Days),
      months_(expression.Months),
      daysOfWeek_(expression.DaysOfWeek) {}

CronSchedule CronSchedule::Parse(std::string_view cronExpression) {
  const auto fields = Split(cronExpression, ' ');
  if (fields.size() != 6) throw std::invalid_argument("cronExpression");
  return Parse(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

CronSchedule CronSchedule::Parse(std::string seconds, std::string minutes, std::string hours, std::string days,
                                 std::string months, std::string daysOfWeek) {
  return CronSchedule({std::move(seconds), std::move(minutes), std::move(hours), std::move(days), std::move(months),
                       std::move(daysOfWeek)});
}

std::optional<DateTime> CronSchedule::GetNext(DateTime start, DateTime end) const {
  if ((end - start).ticks <= 0 || (DateTime::MaxValue() - start).TotalSeconds() < 1) return std::nullopt;
  const int lastYear = start.Year() + kSearchYears;
  for (DateTime from = start.AddSeconds(1); from.Year() <= lastYear; from = from.Date().AddDays(1)) {
    const auto next = AllowsDate(from) ? FirstOnSameDay(from) : std::nullopt;
    if (next) return *next < end ? next : std::nullopt;
    if (from.Date() >= end.Date()) break;
  }
  return std::nullopt;
}

std::vector<DateTime> CronSchedule::GetAll(DateTime start, DateTime end) const {
  std::vector<DateTime> all;
  for (auto next = GetNext(start, end); next; next = GetNext(*next, end)) all.push_back(*next);
  return all;
}

std::string CronSchedule::ToString() const {
  return CronExpression(seconds_.Expression(), minutes_.Expression(), hours_.Expression(), days_.Expression(),
                        months_.Expression(), daysOfWeek_.Expression())
      .ToString();
}

bool CronSchedule::AllowsDate(DateTime date) const {
  return months_.Allows(date.Month()) && days_.Allows(date.Day()) && daysOfWeek_.Allows(date.DayOfWeek());
}

std::optional<DateTime> CronSchedule::FirstOnSameDay(DateTime earliest) const {
  const int earliestSecond = static_cast<int>(earliest.TimeOfDay().TotalSeconds());
  for (const int hour : hours_.Values()) {
    for (const int minute : minutes_.Values()) {
      const int second = seconds_.Next(earliestSecond - (hour * 60 + minute) * 60);
      if (second == CronEntryBase::RolledOver) continue;
      return DateTime(earliest.Year(), earliest.Month(), earliest.Day(), hour, minute, second);
    }
  }
  return std::nullopt;
}

}  // namespace Tavix
