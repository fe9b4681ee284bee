#include "storage/game_clock_save.h"

#include "framework/utils/time_util.h"
#include "storage/storage_manager.h"

namespace Tavix::GameClockSave {
namespace {

// An archive without it was written before the game kept its clock: it loads as the first start after a restart of
// the device.
struct GameClockSaveData {
  static constexpr std::string_view kStorageKey = "GameClockSaveData";

  std::string bootId;
  double offsetToUptime = 0;

  MORVATH_FIELDS(bootId, offsetToUptime)
};

// A record that cannot be read is the same: the clock is read afresh, and nothing else of the archive is lost for it.
GameClockSaveData& Saved() {
  try {
    return StorageManager::GetOrCreateStorageModel<GameClockSaveData>();
  } catch (const std::exception&) {
    return StorageManager::SetStorageModel(GameClockSaveData());
  }
}

}  // namespace

void Resume() {
  GameClockSaveData& saved = Saved();
  const TimeUtil::BootClock clock = TimeUtil::ResumeBootClock({.bootId = saved.bootId, .offset = saved.offsetToUptime});
  saved.bootId = clock.bootId;
  saved.offsetToUptime = clock.offset;
}

}  // namespace Tavix::GameClockSave
