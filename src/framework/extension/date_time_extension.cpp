/*
 * Turns a date into a Chinese phrase by trying ever coarser units, from hours up to years, with
 * calendar weeks that begin on Monday.
 */
#include "framework/extension/date_time_extension.h"

#include <fmt/format.h>

#include "engine/format/arithmetic.h"

namespace Tavix::DateTimeExtension {
namespace {

constexpr int kDaysPerWeek = 7;

std::string EarlierToday(TimeSpan span) {
  if (span.Hours() > 0) return fmt::format("{}小时前", span.Hours());
  return span.Minutes() > 0 ? fmt::format("{}分钟前", span.Minutes()) : "刚刚";
}

}  // namespace

DateTime StartOfWeek(DateTime date) {
  // Shifts the numbering so that Monday is 0: a Wednesday, 3, goes back (3 + 6) % 7 = 2 days, and
  // a Sunday, 0, goes back 6.
  return date.Date().AddDays(-((date.DayOfWeek() + 6) % kDaysPerWeek));
}

std::string ToFriendlyDateTime(DateTime date, DateTime now) {
  const int days = (now.Date() - date.Date()).Days();
  if (days < 0) return date.ToString("yyyy年M月d日");
  if (days == 0) return EarlierToday(now - date);
  if (days == 1) return "昨天";
  if (date >= StartOfWeek(now)) return fmt::format("{}天前", days);
  if (date >= StartOfWeek(now).AddDays(-kDaysPerWeek)) return "上周";

  const int years = now.Year() - date.Year();
  if (years > 0) return years == 1 ? "去年" : fmt::format("{}年前", years);
  const int months = now.Month() - date.Month();
  if (months > 0) return months == 1 ? "上个月" : fmt::format("{}个月前", months);
  // Only earlier weeks of the current month get here. Part weeks round up: 15 days give 3.
  return fmt::format("{}周前", CeilToInt(static_cast<double>((now - date).Days()) / kDaysPerWeek));
}

}  // namespace Tavix::DateTimeExtension
