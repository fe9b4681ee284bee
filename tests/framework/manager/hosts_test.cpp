/*
 * Checks the objects that run work on behalf of others: update listeners, coroutines kept under an
 * id, and the persistent root. Listeners and routines append letters to one string on the fixture,
 * so after a number of steps it shows what ran in each frame and in which order.
 */
#include "engine/core/wait.h"
#include "framework/manager/coroutine_manager.h"
#include "framework/manager/persistent_manager.h"
#include "framework/manager/update_manager.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

class HostsTest : public EngineTest {
 public:
  void Tick() { calls += 'u'; }

  Routine Repeat(char tag) {
    // Runs until the routine is stopped from outside, adding its tag once per frame.
    while (true) {
      calls += tag;
      co_await WaitForNextFrame();
    }
  }

  std::string calls;
};

TEST_F(HostsTest, ListenersRunInTheirPhaseAndAnErrorEndsOnlyThatPass) {
  const auto updates = UpdateManager::Instance();
  // Kept in a variable because the same action is needed again to remove the listener.
  const Action<> fail = [] { throw std::runtime_error("listener"); };
  updates->AddLateUpdateListener([&] { calls += 'l'; });
  updates->AddUpdateListener({this, &HostsTest::Tick});
  updates->AddUpdateListener(fail);
  updates->AddUpdateListener({this, &HostsTest::Tick});
  Step();
  EXPECT_EQ(log.TakeErrors("listener"), 1U);
  updates->RemoveUpdateListener(fail);
  Step();
  UpdateProviderExtension::RemoveUpdateListener({this, &HostsTest::Tick});
  Step();
  // The steps give ul, uul and ul. In the first, the error skips the second Tick but not the late
  // listener; in the last, one of the two equal Tick registrations is left.
  EXPECT_EQ(calls, "uluulul");

  Application::NotifyQuit();
  EXPECT_NO_THROW(UpdateProviderExtension::RemoveUpdateListener(fail));
}

TEST_F(HostsTest, AnIdHoldsOneRoutine) {
  const auto host = CoroutineManager::Instance();
  host->StartCoroutineById(Repeat('a'), "id");
  // Replaces the first routine under this id. Both run up to their first wait when started, giving
  // "ab", and the Step adds just one more b.
  host->StartCoroutineById(Repeat('b'), "id");
  Step();
  host->StopCoroutineById("id");
  Step(2);
  EXPECT_EQ(calls, "abb");
  host->StopCoroutineById("id");
  EXPECT_EQ(log.TakeWarnings("未找到协程: 'id'"), 1U);
}

TEST_F(HostsTest, TheErrorOfARoutineKeptByIdIsLoggedAtOnce) {
  // The lambda captures nothing, so the suspended routine does not depend on the closure object.
  const auto fail = []() -> Routine {
    co_await WaitForNextFrame();
    throw std::runtime_error("routine");
  };
  CoroutineManager::Instance()->StartCoroutineById(fail(), "id");
  Step();
  EXPECT_EQ(log.TakeErrors("routine"), 1U);
}

TEST_F(HostsTest, ThereIsOnePersistentRoot) {
  // Asking for the instance does not create it; Init does, and the second call below must not add
  // another root.
  EXPECT_FALSE(PersistentManager::Instance());
  PersistentManager::Init();
  PersistentManager::OnInitialized();
  ASSERT_EQ(SceneObject::Roots().size(), 1U);
  EXPECT_TRUE(SceneObject::FindActive("PersistentRoot")->survivesSceneLoads);
}

}  // namespace
}  // namespace Tavix
