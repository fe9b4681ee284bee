/*
 * Assembles an expression from six field texts and joins them again with spaces. The constructor
 * checks only that no text is empty, not that it parses.
 */
#include "framework/cron/cron_expression.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tavix {
namespace {

// Hands the text back so that the check fits into the initializer list. The exception's message is
// just the field's name.
std::string NotEmpty(std::string text, const char* name) {
  if (text.empty()) throw std::invalid_argument(name);
  return text;
}

}  // namespace

CronExpression::CronExpression(std::string seconds, std::string minutes, std::string hours, std::string days,
                               std::string months, std::string daysOfWeek)
    : Seconds(NotEmpty(std::move(seconds), "seconds")),
      Minutes(NotEmpty(std::move(minutes), "minutes")),
      Hours(NotEmpty(std::move(hours), "hours")),
      Days(NotEmpty(std::move(days), "days")),
      Months(NotEmpty(std::move(months), "months")),
      DaysOfWeek(NotEmpty(std::move(daysOfWeek), "daysOfWeek")) {}

std::string CronExpression::ToString() const {
  // Seconds come first, so the text has six fields where a classic crontab line has five.
  return fmt::format("{} {} {} {} {} {}", Seconds, Minutes, Hours, Days, Months, DaysOfWeek);
}

}  // namespace Tavix
