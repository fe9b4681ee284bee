/*
 * Checks cron expressions from text to dates: which values a field lists, why a bad one is
 * refused, which moment comes next, and what text the builders give. An expression has six fields
 * split by single spaces: seconds, minutes, hours, day, month and weekday.
 */
#include "framework/cron/cron_schedule.h"

#include <gmock/gmock.h>

#include "framework/cron/cron_builder.h"

namespace Tavix {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(CronEntry, ListsItsValuesInOrder) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"*/15", {0, 15, 30, 45}}, {"5/20", {5, 25, 45}}, {"10-50/20", {10, 30, 50}}, {"1,1, 2", {1, 2}},
      {"30,10", {10, 30}},       {"1-2-9", {1, 2}},     {"5/2147483647", {5}}};
  // Repeats merge and values come out ascending. 5/20 runs from 5 to the field's end at 59, a
  // third number in a range is ignored, and the huge step must end after 5 without overflowing the
  // sum.
  for (const auto& [text, values] : cases) EXPECT_EQ(SecondsCronEntry(text).Values(), values) << text;
}

TEST(CronSchedule, SaysWhyAnExpressionIsBad) {
  // The double space makes an empty second field, so the count is still six and the minutes are
  // blamed. Days and months start at 1, but weekdays run from 0 to 6, so 7 is refused.
  const std::pair<const char*, const char*> cases[] = {{"* * * * *", "cronExpression"},
                                                       {"*  * * * *", "minutes"},
                                                       {"1, * * * * *", "Entry is empty."},
                                                       {"70/5 * * * * *", "Value is greater than maximum expected."},
                                                       {"* * * * * 7", "Value is greater than maximum expected."},
                                                       {"* * * 0 * *", "Value is less than minimum expected."},
                                                       {"* * * 0-5 * *", "Minimum value less than expected."},
                                                       {"* * * * 1-13 *", "Maximum value greater than expected."},
                                                       {"5-3 * * * * *", "Maximum value less than minimum value."},
                                                       {"*/0 * * * * *", "Interval out of bounds."},
                                                       {"4/a * * * * *", "Found unexpected character. entry=4"},
                                                       {"-1 * * * * *", "Found unexpected character. entry=-1"}};
  for (const auto& [text, reason] : cases) {
    // The message is compared whole, so rewording one means changing its row.
    EXPECT_THAT([&] { CronSchedule::Parse(text); }, ThrowsMessage<std::invalid_argument>(StrEq(reason))) << text;
  }
}

TEST(CronSchedule, FindsTheNextOccurrence) {
  // The result lies strictly after the start: 23:05:30 matches its own row, yet the next hour is
  // returned. A month without a 31st is passed over. The Sunday 29 February is 40 years off, as
  // 2100 is no leap year. The search must also end when no date exists, as for 31 February or past
  // the year 9999.
  const std::array<const char*, 3> cases[] = {{"* * * * * *", "2026-01-01 10:00:00.5", "2026/01/01 10:00:01"},
                                              {"30,10 * * * * *", "2026-01-01 10:00:00", "2026/01/01 10:00:10"},
                                              {"30,10 5 * * * *", "2026-12-31 23:05:30", "2027/01/01 00:05:10"},
                                              {"0 0 12 * * 1-5", "2026-03-06 13:00", "2026/03/09 12:00:00"},
                                              {"0 0 0 31 * *", "2026-04-01", "2026/05/31 00:00:00"},
                                              {"0 0 0 29 2 0", "2088-03-01", "2128/02/29 00:00:00"},
                                              {"0 0 0 31 2 *", "2026-01-01", "none"},
                                              {"0 0 0 1 1 *", "9999-06-01", "none"},
                                              {"* * * * * *", "9999-12-31 23:59:59", "none"}};
  for (const auto& [text, start, expected] : cases) {
    const auto next = CronSchedule::Parse(text).GetNext(DateTime::TryParse(start).value());
    EXPECT_EQ(next ? next->ToString() : "none", expected) << text;
  }
}

TEST(CronSchedule, LeavesOutBothEndsOfARange) {
  // Midnight of the 1st and of the 4th match too, but they are the bounds themselves.
  EXPECT_THAT(CronSchedule::Parse("0 0 0 * * *").GetAll({2026, 1, 1}, {2026, 1, 4}),
              testing::ElementsAre(DateTime(2026, 1, 2), DateTime(2026, 1, 3)));
}

TEST(CronBuilder, WritesEachFamily) {
  using namespace CronBuilder;
  // Days and months are written in ascending order however they are given, with Sunday as 0.
  const std::pair<CronExpression, const char*> cases[] = {
      {CreateMinutelyTrigger(10, 40, 5), "10-40/5 * * * * *"},
      {CreateHourlyTrigger(10, 40), "0 10-40 * * * *"},
      {CreateDailyTrigger({DayOfWeek::Friday, DayOfWeek::Monday}), "0 0 0 * * 1,5"},
      {CreateDailyOnlyWeekDayTrigger(), "0 0 0 * * 1,2,3,4,5"},
      {CreateDailyOnlyWeekEndTrigger(9), "0 0 9 * * 0,6"},
      {CreateMonthlyTrigger(), "0 0 0 1 * *"},
      {CreateYearlyTrigger({12, 6}), "0 0 0 1 6,12 *"}};
  for (const auto& [expression, text] : cases) EXPECT_EQ(CronSchedule(expression).ToString(), text);
  // An empty list of months is refused instead of becoming a field without values.
  EXPECT_THROW(CronSchedule{CreateYearlyTrigger(std::vector<int>())}, std::invalid_argument);
}

}  // namespace
}  // namespace Tavix
