// What the story of a life announces on the game's bus.
#pragma once

namespace Game {

// A new life begins. A continued one sends none.
struct LifeStartEvent {};

// The next tribulation has come within reach.
struct TypeEventNoParam {};

}  // namespace Game
