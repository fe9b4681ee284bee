// What the player is told and asked when something is wrong with their save.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "game/namespace.h"

namespace Game::ArchiveDialogs {

// After an older copy stood in for one that was damaged or missing, or, where the player let it, could not be read.
void TellRecovered(bool wasUnreadable);
void TellWriteFailed(const std::string& reason);
// False when the player would rather quit.
Task<bool> AskForNewAccount();
// Whether an older copy may stand in for a save that cannot be read; `why` says what is wrong. False to quit.
Task<bool> AskToStandIn(std::string why);

}  // namespace Game::ArchiveDialogs
