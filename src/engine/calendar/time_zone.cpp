#include "engine/calendar/time_zone.h"

#include <date/tz.h>

#include <cstdlib>

namespace Engine {
namespace {

std::chrono::seconds SinceEpoch(DateTime value) {
  return std::chrono::seconds(value.Ticks() / TimeSpan::kTicksPerSecond -
                              DateTime::UnixEpoch().Ticks() / TimeSpan::kTicksPerSecond);
}

// Whole minutes, as date texts carry them; only the sun-dial offsets of past centuries have seconds.
TimeSpan OffsetOf(const date::sys_info& period) {
  return {period.offset.count() / 60 * TimeSpan::kTicksPerMinute};
}

template <class Lookup>
const date::time_zone* OrNull(Lookup lookup) {
  try {
    return lookup();
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace

TimeZone TimeZone::Named(std::string_view name) {
  return TimeZone(date::locate_zone(name));
}

TimeZone TimeZone::OfDevice() {
  if (const char* name = std::getenv("TZ")) {
    if (*name == ':') ++name;
    if (const auto* zone = OrNull([&] { return date::locate_zone(name); })) return TimeZone(zone);
  }
  return TimeZone(OrNull([] { return date::current_zone(); }));
}

TimeZone TimeZone::Fixed(TimeSpan offset) {
  TimeZone zone;
  zone.fixed_ = offset;
  return zone;
}

std::string TimeZone::Name() const {
  return zone_ ? std::string(zone_->name()) : std::string();
}

TimeSpan TimeZone::OffsetAtUtc(DateTime utc) const {
  return zone_ ? OffsetOf(zone_->get_info(date::sys_seconds(SinceEpoch(utc)))) : fixed_;
}

TimeSpan TimeZone::OffsetAtLocal(DateTime local, bool firstReading) const {
  if (!zone_) return fixed_;
  const auto info = zone_->get_info(date::local_seconds(SinceEpoch(local)));
  return OffsetOf(info.result == date::local_info::ambiguous && !firstReading ? info.second : info.first);
}

TimeSpan TimeZone::BaseOffset(DateTime utc) const {
  // Daylight saving puts clocks forward, and no hemisphere has it in both January and July.
  return std::min(OffsetAtUtc({utc.Year(), 1, 1}), OffsetAtUtc({utc.Year(), 7, 1}));
}

}  // namespace Engine
