// The story puzzle: items are dragged onto the characters of one scene, and nine right steps win it.
#pragma once

namespace Game {

void RegisterStoryPuzzleComponents();

}  // namespace Game
