/*
 * Leads from the lobby to a puzzle, whose scene replaces the lobby's, or back out by closing the
 * lobby alone. The puzzle buttons may be absent; the exit button is required.
 */
#include "minigames/lobby/mini_game_13.h"

#include "minigames/core/mini_game_manager.h"

namespace Game {

void MiniGame_13::OnCreated() {
  if (StoryPuzzleBtn) StoryPuzzleBtn->onClick.Set([] { ClickMiniGameScene(kStoryPuzzleId); });
  if (GrassPuzzleBtn) GrassPuzzleBtn->onClick.Set([] { ClickMiniGameScene(kGrassPuzzleId); });
  ExitBtn->onClick.Set(&ExitMiniGame);
}

void MiniGame_13::ClickMiniGameScene(int gameId) {
  MiniGameManager::SwitchGame(kMiniGameLobbyId, gameId);
}

void MiniGame_13::ExitMiniGame() {
  MiniGameManager::ExitGameLobby(kMiniGameLobbyId, false);
}

}  // namespace Game
