/*
 * Checks in what order an architecture builds its parts, how they are found and where its events
 * go. Each OnInit that succeeds writes into one global journal, which the tests compare whole, so
 * it must start empty. The first call of Interface builds Root: Init registers, the patch runs,
 * and only then do the models start, and after them the systems.
 */
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "framework/architecture/rule_extension.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

using ArchitectureTest = EngineTest;

struct Journal {
  std::string text;
};

void Note(std::string_view entry) {
  Global<Journal>().text += entry;
}

struct ShopSystem : AbstractSystem {
  void OnInit() override { Note("shop "); }
};
struct SaleSystem : ShopSystem {};

struct PurseModel : AbstractModel {
  // The shop has not started yet at this point, but it can already be found.
  void OnInit() override { Note(FindSystem<ShopSystem>() ? "purse " : "purse without a shop "); }
  int coins = 5;
};

struct BrokenModel : AbstractModel {
  void OnInit() override { throw std::runtime_error("broken"); }
};

struct Root : Architecture<Root> {
  void Init() override {
    const auto shop = std::make_shared<SaleSystem>();
    RegisterSystem<ShopSystem>(shop);
    // Registering the same object again must not start it twice.
    RegisterSystem<ShopSystem>(shop);
    // This call comes in the middle of the build and must return the container being built, not
    // begin another.
    Interface().RegisterModel<PurseModel>();
  }
};

TEST_F(ArchitectureTest, BuildsOnceWithModelsBeforeSystems) {
  Root::OnRegisterPatch() = [] { Note("patch "); };
  Root::Interface();
  Root::Interface();
  EXPECT_EQ(Global<Journal>().text, "patch purse shop ");
  // Lookup goes by the type given at registration, not by the object's own.
  EXPECT_THROW(GetSystem<SaleSystem>(), NullReferenceError);

  Root::Interface().RegisterSystem<SaleSystem>();
  EXPECT_EQ(Global<Journal>().text, "patch purse shop shop ");
  EXPECT_EQ(GetSystem<SaleSystem>().GetArchitecture(), &Root::Interface());
}

TEST_F(ArchitectureTest, AFailedBuildIsNotRepeated) {
  Root::OnRegisterPatch() = [](Root& root) { root.RegisterModel<BrokenModel>(); };
  EXPECT_THROW(Root::Interface(), std::runtime_error);
  // This call neither throws nor builds again, and a system added to the failed container is not
  // started.
  Root::Interface().RegisterSystem<SaleSystem>();
  EXPECT_EQ(Global<Journal>().text, "purse ");
}

TEST_F(ArchitectureTest, ANewRunStartsAfresh) {
  Root::Interface().GetModel<PurseModel>()->coins = 0;
  RestartEngine();
  EXPECT_EQ(FindModel<PurseModel>(), nullptr);
  Root::Interface();
  EXPECT_EQ(GetModel<PurseModel>().coins, 5);
}

struct Spent {
  int left = 0;
};

struct CountCoins : AbstractQuery<int> {
  int OnExecute() override { return CanGetModelExtension::GetModel<PurseModel>(*this)->coins; }
};

struct Spend : AbstractCommand {
  void OnExecute() override {
    --CanGetModelExtension::GetModel<PurseModel>(*this)->coins;
    CanSendEventExtension::SendEvent(*this, Spent{CanSendQueryExtension::SendQuery(*this, CountCoins())});
  }
};

TEST_F(ArchitectureTest, CommandsQueriesAndEventsStayOnTheContainer) {
  std::vector<int> heard;
  Root::Interface().RegisterEvent<Spent>([&](const Spent& e) { heard.push_back(e.left); });
  RegisterEvent<Spent>([&] { heard.push_back(-1); });
  Root::Interface().SendCommand<Spend>();
  SendEvent(Spent{});
  // 5 coins less 1 leave 4. Each handler hears only the event sent where it was registered: on the
  // container, or outside it.
  EXPECT_THAT(heard, testing::ElementsAre(4, -1));
}

}  // namespace
}  // namespace Tavix
