// Opens and closes the mini-games' scenes on top of the game, and passes their requests for an advertisement on to it.
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/task.h"
#include "game/namespace.h"

namespace Game {

inline constexpr int kMiniGameLobbyId = 13;
inline constexpr int kStoryPuzzleId = 13001;
inline constexpr int kGrassPuzzleId = 13002;

struct MiniGameRewardsEvent {};

namespace MiniGameManager {

std::string AddressOf(int gameId);

// Fails for a scene that is open, or still loading or unloading.
Task<> EnterGame(std::string address);
// Does nothing for a scene that is not open.
Task<> ExitGame(std::string address);

Task<> EnterGameLobby(int gameId);
Task<> ExitGameLobby(int gameId, bool hasRewards);

// Starts closing one scene and opening the other in the same frame.
void SwitchGame(int fromId, int toId);
// A puzzle's way out. It stops every tween of the application first.
void ReturnToLobby(int gameId);

void RegisterShowAd(Action<Action<bool>> onShowAd);
// `callback` gets true once the player has earned the reward; it may never be called.
void ShowAd(Action<bool> callback);

}  // namespace MiniGameManager
}  // namespace Game
