// A life in its prime, made without the screens that start one, for looking at the run screen and for measuring it.
#pragma once

#include "engine/core/task.h"
#include "game/namespace.h"

namespace Game {

// A newborn of the main story with the first soul, immortal and female lead, ready for the run screen to open.
void PrepareSampleLife();
// Opens the run screen on such a life, grown up and equipped. An open run screen is only shown again.
Task<> OpenSampleLife();
// The same, with some quiet years behind it.
Task<> ShowSampleLife();

}  // namespace Game
