/*
 * Keeps one handle per scene address in shared state, and its presence is the lock on that scene:
 * loading adds it, a failed load or a finished unload removes it. The functions that take an id
 * turn it into an address and go through the same two tasks. Advertisement requests go to the
 * callback registered last.
 */
#include "minigames/core/mini_game_manager.h"

#include <map>

#include "engine/core/global.h"
#include "engine/tween/tweens.h"
#include "framework/events/event_bus.h"
#include "ui/resources/res_manager.h"

namespace Game::MiniGameManager {
namespace {

struct Host {
  // From the start of a scene's load to the end of its unload.
  std::map<std::string, AssetHandle<Scene>> sceneHandles;
  Action<Action<bool>> onShowAd;
};

}  // namespace

std::string AddressOf(int gameId) {
  return fmt::format("MiniGame_{}", gameId);
}

Task<> EnterGame(std::string address) {
  auto& handles = Global<Host>().sceneHandles;
  if (handles.contains(address)) throw std::runtime_error("已有相同的场景被加载");
  const AssetHandle<Scene> load = ResManager::LoadSceneAsync(address, LoadSceneMode::Additive);
  // Stored before the wait, so that a second call during the load finds the address and throws.
  handles[address] = load;
  co_await load.WhenDone();
  if (load.Status() == LoadStatus::Succeeded) co_return;

  handles.erase(address);  // so that it can be tried again
  throw std::runtime_error(load.Error());
}

Task<> ExitGame(std::string address) {
  auto& handles = Global<Host>().sceneHandles;
  const auto open = handles.find(address);
  if (open == handles.end()) co_return;
  const AssetHandle<Scene> unload = ResManager::UnloadSceneAsync(open->second);
  co_await unload.WhenDone();
  // The handle stays in the map here, so the scene still counts as open and can be closed by a
  // later call.
  if (unload.Status() == LoadStatus::Failed) throw std::runtime_error(unload.Error());
  handles.erase(address);
}

Task<> EnterGameLobby(int gameId) {
  return EnterGame(AddressOf(gameId));
}

Task<> ExitGameLobby(int gameId, bool hasRewards) {
  co_await ExitGame(AddressOf(gameId));
  if (hasRewards) EventBus::Global().Send(MiniGameRewardsEvent{});
}

void SwitchGame(int fromId, int toId) {
  ExitGame(AddressOf(fromId));
  EnterGame(AddressOf(toId));
}

void ReturnToLobby(int gameId) {
  Tweens::KillAll();
  SwitchGame(gameId, kMiniGameLobbyId);
}

void RegisterShowAd(Action<Action<bool>> onShowAd) {
  Global<Host>().onShowAd = std::move(onShowAd);
}

void ShowAd(Action<bool> callback) {
  Global<Host>().onShowAd(std::move(callback));
}

}  // namespace Game::MiniGameManager
