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

}  // namespace Game::ArchiveDialogs
