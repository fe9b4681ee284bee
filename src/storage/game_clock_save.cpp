#include "storage/game_clock_save.h"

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
  std::string zone;            // the device's when the archive first kept it; its midnight turns every day

  MORVATH_FIELDS(bootId, offsetToUptime, uptimeAtWrite, unixTimeAtWrite, zone)
};

// A record that cannot be read is the same: the clock is read afresh, and nothing else of the archive is lost for it.
GameClockSaveData& Saved() {
  try {
    return StorageManager::GetOrCreateStorageModel<GameClockSaveData>();
  } catch (const std::exception&) {
    return StorageManager::SetStorageModel(GameClockSaveData());
  }
}

// A zone that the device does not know is damage too, and the device's own takes its place.
void ResumeZone(GameClockSaveData& saved) {
  if (!saved.zone.empty()) {
    try {
      WallClock::SetZone(TimeZone::Named(saved.zone));
      return;
    } catch (const std::runtime_error&) {
      Log::Warning("The time zone {} is not known here", saved.zone);
    }
  }
  saved.zone = WallClock::Zone().Name();
}

void Keep() {
  GameClockSaveData& saved = Saved();
  const TimeUtil::KeptClock clock = TimeUtil::KeepClock();
  saved.bootId = clock.bootId;
  saved.offsetToUptime = clock.offset;
  saved.uptimeAtWrite = clock.uptime;
  saved.unixTimeAtWrite = clock.unixTime;
}

}  // namespace

void Resume() {
  GameClockSaveData& saved = Saved();
  ResumeZone(saved);
  TimeUtil::ResumeBootClock({.bootId = saved.bootId,
                             .offset = saved.offsetToUptime,
                             .uptime = saved.uptimeAtWrite,
                             .unixTime = saved.unixTimeAtWrite});
  Keep();
  StorageManager::BeforeWrite().Add(&Keep);
}

}  // namespace Tavix::GameClockSave
