// A zone of the system's time-zone database. A small value that any thread may use.
#pragma once

#include <string>
#include <string_view>

#include "engine/calendar/date_time.h"

namespace date {
class time_zone;
}

namespace Engine {

class TimeZone {
 public:
  // UTC.
  TimeZone() = default;

  // Such as "Asia/Shanghai". Throws std::runtime_error for an unknown name.
  static TimeZone Named(std::string_view name);
  // The zone named by TZ, else the system's, else UTC.
  static TimeZone OfDevice();
  // A zone that keeps one offset all year, for a zone of the database that the device lacks.
  static TimeZone Fixed(TimeSpan offset);

  // The name that Named takes. Empty for a zone of one offset, such as the UTC that stands in where the device names no
  // zone.
  std::string Name() const;

  TimeSpan OffsetAtUtc(DateTime utc) const;
  // A reading that a clock change skips has the offset from before the change. One that it repeats has the offset from
  // after it, unless `firstReading` is set.
  TimeSpan OffsetAtLocal(DateTime local, bool firstReading = false) const;
  // The offset without daylight saving.
  TimeSpan BaseOffset(DateTime utc) const;

 private:
  explicit TimeZone(const date::time_zone* zone) : zone_(zone) {}

  // Without a zone of the database, the offset is fixed_.
  const date::time_zone* zone_ = nullptr;
  TimeSpan fixed_;
};

}  // namespace Engine
