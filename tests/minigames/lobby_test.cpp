/*
 * Covers the way between the home screen and the mini-game lobby, and the helpers that scenes
 * share. Scenes load and unload over several frames, so the tests await a task or a condition
 * before they look at the result. Listeners and delayed calls are tied to a component and have to
 * end with it.
 */
#include "framework/events/event_bus.h"
#include "game/hub/home/vital_spirit_view.h"
#include "minigames/core/delay_to_invoke.h"
#include "minigames/core/event_manager.h"
#include "minigames/mini_game_test.h"

namespace Game {
namespace {

using namespace MiniGameManager;
using LobbyTest = MiniGameTest;

TEST_F(LobbyTest, OpensOverTheHomeScreenAndReturnsToIt) {
  GrowAccount();
  Open<VitalSpiritView>();
  for (int visit = 0; visit < 2; ++visit) {
    Click("MiniGameBtn");
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(SceneRoot(kMiniGameLobbyId)); }));
    // The lobby covers the home screen, so the button below must not take the tap.
    EXPECT_FALSE(Tap("SamsaraBtn"));
    Click("MiniGame_13/ExitBtn");
    ASSERT_TRUE(WaitUntil([] { return !SceneRoot(kMiniGameLobbyId); }));
  }
  Click("SamsaraBtn");
}

TEST_F(LobbyTest, ASceneIsOpenOnceAndRewardsFollowItsUnload) {
  int rewards = 0;
  // Adds 100 if the lobby still stands when the event arrives, so a total of 1 proves both a
  // single event and the right order.
  EventBus::Global().Register<MiniGameRewardsEvent>([&] { rewards += SceneRoot(kMiniGameLobbyId) ? 100 : 1; });
  for (const bool hasRewards : {false, true}) {
    Enter(kMiniGameLobbyId);
    // Not awaited yet: the scene is still there while the second entry is tried, and that entry
    // has to throw.
    const Task<> exit = ExitGameLobby(kMiniGameLobbyId, hasRewards);
    EXPECT_THAT([&] { Await(EnterGameLobby(kMiniGameLobbyId)); },
                testing::ThrowsMessage<std::runtime_error>("已有相同的场景被加载"));
    Await(exit);
    EXPECT_EQ(rewards, hasRewards ? 1 : 0);
  }
  EXPECT_TRUE(ExitGame(AddressOf(kStoryPuzzleId)).IsDone());
}

TEST_F(LobbyTest, ListenersAndDelayedCallsEndWithTheirComponent) {
  // Being local, the enum gives this test a listener table of its own, so the counts at the end
  // include no others.
  enum class Signal { Ping, Pong };
  using Signals = EventManager<Signal>;
  Enter(kMiniGameLobbyId);
  const Handle<Component> inScene = SceneRoot(kMiniGameLobbyId)->AddComponent<Component>();
  const Handle<Component> outside = SceneObject::Create("Outside")->AddComponent<Component>();
  std::string heard;
  Signals::AddListener(Signal::Ping, inScene, [&] { heard += 'a'; });
  Signals::AddListener(Signal::Ping, outside, [&](Handle<Component> sender) { heard += sender->Name(); });
  Signals::AddListener(Signal::Pong, inScene, [&] { heard += 'c'; });
  inScene->StartCoroutine(DelayToInvoke::DelayToInvokeDo([&] { heard += "-soon"; }, 1));
  inScene->StartCoroutine(DelayToInvoke::DelayToInvokeDo([&] { heard += "-late"; }, 4));

  Signals::PostNotification(Signal::Ping, outside);
  StepSeconds(2);
  // Takes effect before the next line, without a frame between. The 4-second call would fall due
  // within the 5 seconds stepped, yet must stay silent.
  DestroyImmediate(inScene);
  Signals::PostNotification(Signal::Pong, outside);
  StepSeconds(3);
  EXPECT_EQ(heard, "aOutside-soon");

  Await(ExitGameLobby(kMiniGameLobbyId, false));
  EXPECT_EQ(Signals::Listeners().at(Signal::Ping).size(), 1);
  EXPECT_FALSE(Signals::Listeners().contains(Signal::Pong));
}

}  // namespace
}  // namespace Game
