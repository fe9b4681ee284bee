// What the mystery and the chapter mode share.
#pragma once

#include "game/namespace.h"
#include "game/state/life/run_mode.h"

namespace Game {

// Leaves the home screen for the choice of a character, who will live in that mode.
void BeginSideMode(PLOTTYPE mode);

}  // namespace Game
