// Keeps the game's clock with the saves, so that every start in one boot of the device runs on the same clock.
#pragma once

namespace Tavix::GameClockSave {

// Sets the game's clock from what the open archive kept, and keeps the clock it now runs on for the next start. The
// archive writes it with every record, so whatever was stamped on this clock is on disk together with it.
void Resume();

}  // namespace Tavix::GameClockSave
