// Keeps the game's clock and its time zone with the saves, so that no start shows a time before the latest one the
// game wrote, and every day turns at the same midnight.
#pragma once

namespace Tavix::GameClockSave {

// Sets the game's clock and time zone from what the open archive kept. From here on every write of the archive keeps
// the clock as it then runs, so whatever was stamped on it is on disk together with it.
void Resume();

}  // namespace Tavix::GameClockSave
