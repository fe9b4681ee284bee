#include "storage/game_clock_save.h"

#include <cstdlib>
#include <optional>

#include "engine/calendar/wall_clock.h"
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
  std::string zone;            // the first that a start of the device could name; its midnight turns every day
  // That zone's offset from UTC in minutes, at the last write of a device that knew the zone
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

// In minutes: no zone lies further from UTC than a day's length.
constexpr int kFarthestOffset = 24 * 60;

// No start rewrites the account's zone. A device that lacks it in its database turns the day at midnight of the kept
// offset, which is the zone's own unless its daylight saving began or ended since. A device that names no zone of its
// own keeps none, and plays on UTC until a start that can name one.
void ResumeZone(GameClockSaveData& saved) {
  if (saved.zone.empty()) saved.zone = WallClock::Zone().Name();
  if (saved.zone.empty()) return;
  if (const std::optional<TimeZone> zone = WallClock::FindZone(saved.zone)) {
    WallClock::SetZone(*zone);
  } else if (saved.zoneOffset && std::abs(*saved.zoneOffset) <= kFarthestOffset) {
    WallClock::SetZone(TimeZone::Fixed({*saved.zoneOffset * TimeSpan::kTicksPerMinute}));
    Log::Warning("The time zone {} is not known here, and its offset of {} minutes stands in", saved.zone,
                 *saved.zoneOffset);
  } else {
    Log::Warning("The time zone {} is not known here, and the device's is used", saved.zone);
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
