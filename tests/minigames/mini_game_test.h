// The fixture of the mini-games' tests.
#pragma once

#include "minigames/core/mini_game_manager.h"
#include "support/game_test.h"

namespace Game {

class MiniGameTest : public GameTest {
 protected:
  static Handle<SceneObject> SceneRoot(int gameId) {
    return SceneObject::FindActive(MiniGameManager::AddressOf(gameId));
  }

  // Opens a scene without the way through the home screen, and lets its components start.
  void Enter(int gameId) {
    Await(MiniGameManager::EnterGameLobby(gameId));
    Step(2);
  }
};

}  // namespace Game
