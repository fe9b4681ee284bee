// Makes the screens at both ends of a life known by name.
#pragma once

namespace Game {

void RegisterLifeRunViews();

}  // namespace Game
