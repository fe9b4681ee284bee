/*
 * Registers the component types of the lobby and the puzzles, and sets the two callbacks that link
 * them with the rest of the game: one opens the lobby scene, the other hands a reward callback on
 * to the SDK helper.
 */
#include "minigames/mini_games.h"

#include "engine/core/global.h"
#include "engine/scene/component_registry.h"
#include "game/hub/home/mini_game_entry.h"
#include "minigames/core/mini_game_audio.h"
#include "minigames/core/mini_game_manager.h"
#include "minigames/grass_puzzle/grass_game_manager.h"
#include "minigames/lobby/mini_game_13.h"
#include "minigames/story_puzzle/story_puzzle.h"
#include "platform/sdk_helper.h"

namespace Game {

void RegisterMiniGameComponents() {
  ComponentRegistry::Register<MiniGame_13, MiniGameAudio>();
  ComponentRegistry::Register<GrassGameManager, Grass, TipsPanel>();
  RegisterStoryPuzzleComponents();
}

void ConnectMiniGames() {
  Global<MiniGameEntry>().openLobby = [] { MiniGameManager::EnterGameLobby(kMiniGameLobbyId); };
  MiniGameManager::RegisterShowAd([](Action<bool> complete) { SDKHelper::WatchRewardAd(std::move(complete)); });
}

}  // namespace Game
