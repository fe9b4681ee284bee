// Plays at random: taps, drags, holds, clock jumps and restarts. A screen with no way on is logged as an error.
#pragma once

#include "drive/headless_game.h"

namespace Game {

// The game must be booted. Returns early at a dead end.
void RunMonkey(HeadlessGame& game, int taps);

}  // namespace Game
