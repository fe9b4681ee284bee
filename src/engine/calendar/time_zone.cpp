#include "engine/calendar/time_zone.h"

#include <stdexcept>

#include "engine/calendar/zone_folder.h"
#include "engine/calendar/zone_rules.h"

namespace Engine {
namespace {

std::int64_t SecondsSinceEpoch(DateTime value) {
  return value.Ticks() / TimeSpan::kTicksPerSecond - DateTime::UnixEpoch().Ticks() / TimeSpan::kTicksPerSecond;
}

// Whole minutes, as date texts carry them; only the sun-dial offsets of past centuries have seconds.
TimeSpan InMinutes(std::int32_t seconds) {
  return {seconds / 60 * TimeSpan::kTicksPerMinute};
}

}  // namespace

TimeZone TimeZone::Named(std::string_view name) {
  const ZoneSources zones = ZoneSources::OfProcess();
  ZoneFolder::Found found = ZoneFolder(zones.folder, zones.localtime).Find(name);
  if (found.result != ZoneFolder::Result::Found) throw std::runtime_error("no zone file for " + std::string(name));
  return *found.zone;
}

TimeZone TimeZone::OfDevice() {
  return ReadDeviceZone(ZoneSources::OfProcess(), DateTime::UtcNow()).zone;
}

TimeZone TimeZone::Fixed(TimeSpan offset) {
  TimeZone zone;
  zone.fixed_ = offset;
  return zone;
}

TimeZone TimeZone::WithRules(std::string name, ZoneRules rules) {
  TimeZone zone;
  zone.name_ = std::move(name);
  zone.rules_ = std::make_shared<const ZoneRules>(std::move(rules));
  return zone;
}

TimeSpan TimeZone::OffsetAtUtc(DateTime utc) const {
  return rules_ ? InMinutes(rules_->OffsetAt(SecondsSinceEpoch(utc))) : fixed_;
}

// A day on either side holds the offsets before and after any change near the reading: no zone changes twice in two
// days.
TimeSpan TimeZone::OffsetAtLocal(DateTime local, bool firstReading) const {
  if (!rules_) return fixed_;
  const std::int64_t reading = SecondsSinceEpoch(local);
  constexpr std::int64_t kDay = 24 * 3600;
  const std::int32_t before = rules_->OffsetAt(reading - kDay);
  const std::int32_t after = rules_->OffsetAt(reading + kDay);
  if (before == after) return InMinutes(before);
  const bool isBeforeReal = rules_->OffsetAt(reading - before) == before;
  const bool isAfterReal = rules_->OffsetAt(reading - after) == after;
  if (isBeforeReal && isAfterReal) return InMinutes(firstReading ? before : after);
  return InMinutes(isAfterReal ? after : before);
}

TimeSpan TimeZone::BaseOffset(DateTime utc) const {
  // Daylight saving puts clocks forward, and no hemisphere has it in both January and July.
  return std::min(OffsetAtUtc({utc.Year(), 1, 1}), OffsetAtUtc({utc.Year(), 7, 1}));
}

}  // namespace Engine
