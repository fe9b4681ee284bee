// How the home screen reaches the mini-games, which lie above the game. Start-up fills `Global<MiniGameEntry>()`.
#pragma once

#include "engine/core/delegate.h"
#include "game/namespace.h"

namespace Game {

struct MiniGameEntry {
  Action<> openLobby;
};

}  // namespace Game
