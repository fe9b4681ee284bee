// What the player is told and asked when something is wrong with their save.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "game/namespace.h"

namespace Game::ArchiveDialogs {

void TellRecovered();
void TellWriteFailed(const std::string& reason);
// False when the player would rather quit.
Task<bool> AskForNewAccount();
// Whether an older copy may stand in for a save that cannot be read; `why` says what is wrong. False to quit.
Task<bool> AskToStandIn(std::string why);

}  // namespace Game::ArchiveDialogs
