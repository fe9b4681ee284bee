// Plays at random: taps, drags, holds, clock jumps and restarts. A screen with no way on is logged as an error.
#pragma once

#include "drive/headless_game.h"

namespace Game {

// The game must be booted. Returns early at a dead end. With `markEvery`, every so many taps it writes a numbered save
// and prints {"saved":N} once that is on disk, so that a process killed from outside can be checked against it.
void RunMonkey(HeadlessGame& game, int taps, int markEvery = 0);

}  // namespace Game
