// Makes the running game's account look like one that has been played for months.
#pragma once

namespace Game {

void GrowAccount();

}  // namespace Game
