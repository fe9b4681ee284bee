#include "storage/game_clock_save.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

#include "engine/calendar/wall_clock.h"
#include "engine/calendar/zone_rules.h"
#include "framework/utils/time_util.h"
#include "storage/storage_manager.h"

namespace Tavix::GameClockSave {
namespace {

// An archive without it, or without its time, was written before the game kept its clock: it loads as the first start
// after a restart of the device.
struct GameClockSaveData {
  static constexpr std::string_view kStorageKey = "GameClockSaveData";

  std::string bootId;
  double offsetToUptime = 0;
  double uptimeAtWrite = 0;
  double unixTimeAtWrite = 0;  // the latest time the game wrote
  // The account's zone, whose midnight turns every day: a name of the zone database, never one that follows the
  // device's zone. Empty for a zone of one offset, or while no start has named one.
  std::string zone;
  // That zone's offset from UTC in minutes, at the last write that trusted its rules; or the fixed zone's own offset
  std::optional<int> zoneOffset;

  MORVATH_FIELDS(bootId, offsetToUptime, uptimeAtWrite, unixTimeAtWrite, zone, zoneOffset)
};

// A record that cannot be read is the same: the clock is read afresh, and nothing else of the archive is lost for it.
GameClockSaveData& Saved() {
  try {
    return StorageManager::GetOrCreateStorageModel<GameClockSaveData>();
  } catch (const std::exception&) {
    return StorageManager::SetStorageModel(GameClockSaveData());
  }
}

// In minutes: every offset that the zone readers take is trusted once kept, so that none is taken again from the
// device.
constexpr int kFarthestOffset = ZoneRules::kFarthestOffset / 60;
// Daylight saving moves a zone's clocks by two hours at the most: rules further from the offset kept are another
// zone's, under the account's name.
constexpr int kMostSaving = 2 * 60;

int MinutesOf(TimeSpan offset) {
  return static_cast<int>(offset.ticks / TimeSpan::kTicksPerMinute);
}

std::optional<TimeZone> KeptFixedZone(const GameClockSaveData& saved) {
  if (!saved.zoneOffset || std::abs(*saved.zoneOffset) > kFarthestOffset) return std::nullopt;
  return TimeZone::Fixed({*saved.zoneOffset * TimeSpan::kTicksPerMinute});
}

// A new account, or one whose device never named a zone, takes the device's: a zone of the database, under the name
// that the device gives it, or else the offset that the device gives now. A device that gives none plays on UTC and
// keeps none.
void TakeDevicesZone(GameClockSaveData& saved) {
  const DeviceZone device = WallClock::ReadDeviceZone();
  saved.zone = device.zone.Name();
  saved.zoneOffset.reset();
  if (!saved.zone.empty()) {
    Log::Info("The account keeps the time zone {}: {}", saved.zone, device.how);
  } else if (device.isFixed) {
    saved.zoneOffset = MinutesOf(device.zone.OffsetAtUtc(TimeUtil::UtcNow()));
    Log::Info("The account keeps a zone of {} minutes from UTC: {}", *saved.zoneOffset, device.how);
  } else {
    Log::Info("The account keeps no time zone yet: {}", device.how);
  }
  WallClock::SetZone(device.zone);
}

// Rules that cannot be trusted never turn the days: the offset kept stands in for them, and is not rewritten.
void StandIn(const GameClockSaveData& saved, std::string_view why) {
  if (const std::optional<TimeZone> fixed = KeptFixedZone(saved)) {
    WallClock::SetZone(*fixed);
    Log::Warning("The time zone {} {}, and its offset of {} minutes stands in", saved.zone, why, *saved.zoneOffset);
  } else {
    WallClock::SetZone(WallClock::ReadDeviceZone().zone);
    Log::Warning("The time zone {} {}, and the device's is used", saved.zone, why);
  }
}

// No start rewrites the account's zone, which is a name of the database whose file is checked against the offset kept
// with it, or a fixed offset. An alias that follows the device's zone, kept by an earlier version, becomes the offset
// it had at the last write.
void ResumeZone(GameClockSaveData& saved) {
  if (saved.zone.empty()) {
    if (const std::optional<TimeZone> fixed = KeptFixedZone(saved)) {
      WallClock::SetZone(*fixed);
    } else {
      TakeDevicesZone(saved);
    }
    return;
  }
  const ZoneFolder::Found found = WallClock::FindZone(saved.zone);
  switch (found.result) {
    case ZoneFolder::Result::Found: {
      const int offsetNow = MinutesOf(found.zone->OffsetAtUtc(TimeUtil::UtcNow()));
      if (saved.zoneOffset && std::abs(offsetNow - *saved.zoneOffset) > kMostSaving) {
        StandIn(saved, fmt::format("has rules here that give {} minutes", offsetNow));
        return;
      }
      if (found.zone->Name() != saved.zone) {
        Log::Info("The time zone {} is kept as {} from now on", saved.zone, found.zone->Name());
        saved.zone = found.zone->Name();
      }
      WallClock::SetZone(*found.zone);
      return;
    }
    case ZoneFolder::Result::NotAName:
      if (const std::optional<TimeZone> fixed = KeptFixedZone(saved)) {
        Log::Warning("The time zone {} follows the device's, so its offset of {} minutes is the account's from now on",
                     saved.zone, *saved.zoneOffset);
        saved.zone.clear();
        WallClock::SetZone(*fixed);
      } else {
        Log::Warning("The time zone {} follows the device's, and no offset was kept with it", saved.zone);
        TakeDevicesZone(saved);
      }
      return;
    case ZoneFolder::Result::Damaged:
      StandIn(saved, fmt::format("cannot be read here: {}", found.why));
      return;
    case ZoneFolder::Result::Absent:
      StandIn(saved, "is not known here");
      return;
  }
}

void Keep() {
  GameClockSaveData& saved = Saved();
  const TimeUtil::KeptClock clock = TimeUtil::KeepClock();
  saved.bootId = clock.bootId;
  saved.offsetToUptime = clock.offset;
  saved.uptimeAtWrite = clock.uptime;
  saved.unixTimeAtWrite = clock.unixTime;
  // Only while the days turn at the account's zone itself.
  const TimeZone zone = WallClock::Zone();
  if (!saved.zone.empty() && zone.Name() == saved.zone) {
    saved.zoneOffset = static_cast<int>(zone.OffsetAtUtc(TimeUtil::UtcNow()).ticks / TimeSpan::kTicksPerMinute);
  }
}

}  // namespace

void Resume() {
  GameClockSaveData& saved = Saved();
  TimeUtil::ResumeBootClock({.bootId = saved.bootId,
                             .offset = saved.offsetToUptime,
                             .uptime = saved.uptimeAtWrite,
                             .unixTime = saved.unixTimeAtWrite});
  ResumeZone(saved);
  Keep();
  StorageManager::BeforeWrite().Add(&Keep);
}

}  // namespace Tavix::GameClockSave
