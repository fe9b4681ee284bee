// Makes every view and component of the game known by name.
#pragma once

namespace Game {

void RegisterGameViews();

}  // namespace Game
