// A zone of the device's time-zone database, or one offset kept all year. A small value that any thread may use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/calendar/date_time.h"

namespace Engine {

class ZoneRules;

class TimeZone {
 public:
  // UTC.
  TimeZone() = default;

  // Such as "Asia/Shanghai", from the process's zone folder. Throws std::runtime_error for a name that no whole zone
  // file of the folder has.
  static TimeZone Named(std::string_view name);
  // The zone that the C library would take for the process, else UTC.
  static TimeZone OfDevice();
  // A zone that keeps one offset all year.
  static TimeZone Fixed(TimeSpan offset);
  // The zone of that name, with the rules read from its file.
  static TimeZone WithRules(std::string name, ZoneRules rules);

  // The name that Named takes. Empty for a zone of one offset, such as the UTC that stands in where the device names no
  // zone.
  const std::string& Name() const { return name_; }

  TimeSpan OffsetAtUtc(DateTime utc) const;
  // A reading that a clock change skips has the offset from before the change. One that it repeats has the offset from
  // after it, unless `firstReading` is set.
  TimeSpan OffsetAtLocal(DateTime local, bool firstReading = false) const;
  // The offset without daylight saving.
  TimeSpan BaseOffset(DateTime utc) const;

 private:
  std::string name_;
  // Without rules, the offset is fixed_.
  std::shared_ptr<const ZoneRules> rules_;
  TimeSpan fixed_;
};

}  // namespace Engine
