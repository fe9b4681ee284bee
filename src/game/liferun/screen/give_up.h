// Ending a life before its time.
#pragma once

#include <string>

namespace Game {

// If the player confirms, the life ends as a death and is settled.
void AskToGiveUpLife(std::string question);

}  // namespace Game
