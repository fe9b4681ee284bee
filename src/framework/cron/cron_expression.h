// The six texts of a recurring time, such as "0 0 12 * * 1-5" for noon on weekdays.
#pragma once

#include <string>

#include "framework/namespace.h"

namespace Tavix {

struct CronExpression {
  // Every second.
  CronExpression() = default;
  // Throws std::invalid_argument with the name of the first empty text.
  CronExpression(std::string seconds, std::string minutes, std::string hours, std::string days, std::string months,
                 std::string daysOfWeek);

  std::string ToString() const;

  std::string Seconds = "*";
  std::string Minutes = "*";
  std::string Hours = "*";
  std::string Days = "*";
  std::string Months = "*";
  std::string DaysOfWeek = "*";
};

}  // namespace Tavix
