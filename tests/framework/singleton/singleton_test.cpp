/*
 * Checks how single instances are created, found, ended and replaced, for scene components as well
 * as plain objects. Counters raised in the initialisation hook show that it runs once per
 * instance, even though the hooks ask for the instance themselves. Component singletons depend on
 * the running engine: disposal normally waits for a Step, and quitting makes the instance
 * unavailable until a restart.
 */
#include "framework/singleton/singleton.h"

#include <gmock/gmock.h>

#include <future>

#include "framework/singleton/component_singleton.h"
#include "framework/singleton/placed_singletons.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

using SingletonTest = EngineTest;

struct Keeper : ComponentSingleton<Keeper> {
  // Asks for the instance while the component is still being created, which must return this one
  // and neither build a second nor initialise it twice.
  void OnCreated() override { Instance(); }
  void OnSingletonInit() override { ++Instance()->inits; }
  int inits = 0;
};

struct Nested : ComponentSingleton<Nested> {
  static constexpr SingletonPathAttribute kSingletonPath{"Managers/Inner"};
};

TEST_F(SingletonTest, AComponentIsMadeOnceAndAgainAfterItsEnd) {
  const Handle<Keeper> first = Keeper::Instance();
  EXPECT_EQ(first, Keeper::Instance());
  EXPECT_EQ(first->inits, 1);
  EXPECT_EQ(first->Name(), "Keeper");
  EXPECT_TRUE(first->GetObject().survivesSceneLoads);

  first->Dispose();
  Step();
  // The old handle is empty after the Step, and the next request builds a fresh component whose
  // counter starts again.
  EXPECT_FALSE(first);
  EXPECT_EQ(Keeper::Instance()->inits, 1);
}

TEST_F(SingletonTest, AdoptsAComponentOfTheScene) {
  const auto placed = SceneObject::Create("Placed")->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::Instance(), placed);
  EXPECT_EQ(placed->inits, 1);
  // An adopted component stays bound to its scene, unlike one that was created on request.
  EXPECT_FALSE(placed->GetObject().survivesSceneLoads);
}

TEST_F(SingletonTest, IsGoneAfterQuitUntilTheNextRun) {
  Keeper::Instance();
  Application::NotifyQuit();
  EXPECT_FALSE(Keeper::Instance());
  RestartEngine();
  EXPECT_TRUE(Keeper::Instance());
}

TEST_F(SingletonTest, BuildsItsPathAndTakesItAlongInUnitTestMode) {
  SingletonCreator::SetUnitTestMode(true);
  EXPECT_EQ(Nested::Instance()->GetObject().Path(), "Managers/Inner");
  // In unit test mode this takes effect without a Step and removes the parent made for the path as
  // well.
  Nested::Instance()->Dispose();
  EXPECT_FALSE(SceneObject::FindActive("Managers"));
}

class Service : public Singleton<Service> {
 public:
  void OnSingletonInit() override { ++Instance().inits; }
  int inits = 0;

 private:
  // The creator insists on a private default constructor, which it can reach only as a friend.
  // Open below has a public one and is refused with an exception.
  friend SingletonCreator;
  Service() = default;
};

struct Open : Singleton<Open> {};

TEST_F(SingletonTest, APlainObjectIsSharedBetweenThreads) {
  auto other = std::async(std::launch::async, [] { return &Service::Instance(); });
  Service& service = Service::Instance();
  // Either thread may create the object. Waiting for the other one here also makes the read of the
  // counter safe from a concurrent write.
  EXPECT_EQ(other.get(), &service);
  EXPECT_EQ(service.inits, 1);
  service.Dispose();
  EXPECT_NE(&Service::Instance(), &service);
  EXPECT_THAT(Open::Instance,
              testing::ThrowsMessage<std::logic_error>(testing::EndsWith("::Open中不存在私有的无参构造函数")));
}

struct FirstWins : PersistentComponentSingleton<FirstWins> {};
struct NewestWins : ReplaceableComponentSingleton<NewestWins> {};

TEST_F(SingletonTest, PlacedSingletonsLeaveOneStanding) {
  const auto first = FirstWins::Instance();
  const auto older = NewestWins::Instance();
  Step();
  const auto second = SceneObject::Create("Second")->AddComponent<FirstWins>();
  const auto newer = SceneObject::Create("Newer")->AddComponent<NewestWins>();
  Step();
  // The two kinds resolve a duplicate in opposite ways: the later FirstWins is removed, but so is
  // the earlier NewestWins.
  EXPECT_FALSE(second || older);
  EXPECT_EQ(FirstWins::Instance(), first);
  EXPECT_EQ(NewestWins::Instance(), newer);
}

}  // namespace
}  // namespace Tavix
