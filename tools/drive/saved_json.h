// Reads a game's archive from the disk.
#pragma once

#include "drive/headless_game.h"
#include "storage/json/json_value.h"

namespace Game {

// The archive is only read, so another game may be using it. In a folder without one, the game is started once to make
// a new account. Throws when no copy can be read.
JsonValue ReadSavedJson(HeadlessGame& game);

}  // namespace Game
