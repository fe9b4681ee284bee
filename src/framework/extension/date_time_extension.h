// Weeks, and dates told as how long ago they lie.
#pragma once

#include <string>

#include "engine/calendar/date_time.h"
#include "framework/namespace.h"

namespace Tavix::DateTimeExtension {

// Midnight of the Monday on or before the date.
DateTime StartOfWeek(DateTime date);

// "刚刚", "5分钟前", "上周" and so on; a day in the future is written out.
std::string ToFriendlyDateTime(DateTime date, DateTime now = DateTime::Now());

}  // namespace Tavix::DateTimeExtension
