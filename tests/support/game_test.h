// The fixture of the game's tests: the whole game, booted on a new account with the default tables and no guide.
// HeadlessGame has Restart, RestartAsIfKilled, MoveDeviceClock, Reboot, JumpClock and TakeToasts; Harness has Tap,
// TapText, Shows and Step.
#pragma once

#include <gmock/gmock.h>

#include "config/config_manager.h"
#include "drive/grow_account.h"
#include "drive/headless_game.h"
#include "framework/architecture/architecture.h"
#include "support/engine_test.h"
#include "support/real_kill.h"
#include "support/tables/test_tables.h"
#include "ui/core/views.h"

namespace Game {

// Every kill of every harness in the test program, a GameTest's or one that a test makes of its own, is the harness's
// or a real one (see real_kill.h). A test that sets a hook of its own sets this one back.
inline void PlayKillsAsTheTestsDo() {
  HeadlessGame::SetKillHook([](HeadlessGame& game, const std::function<void()>& harnessKill) {
    RealKill::Kill(game.options.dataDir, harnessKill,
                   [&game](const std::function<void()>& die) { game.DieWhileWriting(die); });
  });
}
inline const bool kKillsMayBeReal = (PlayKillsAsTheTestsDo(), true);

// The log is watched from before the game starts until after it has gone.
struct WatchedLog {
  LogWatch log;
};

class GameTest : public testing::Test, protected WatchedLog, protected HeadlessGame {
 protected:
  GameTest() {
    options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
  }

  void SetUp() override { Boot(); }

  // Plays a new account on the default tables with these changes (see test_tables.h), in place of earlier ones. In
  // your fixture's constructor it saves a start.
  void UseTables(std::string_view changes) {
    options.pack = WritePatchedPack(options.dataDir, changes);
    options.refuseBrokenLinks = false;
    if (IsRunning()) StartNewAccount();
  }

  // The four below hold from now on, across restarts. For what the game reads as it starts, call them in your fixture's
  // constructor, or follow them with StartNewAccount.
  void PatchTables(const Action<cfg::Tables&>& patch) {
    options.patchTables.Add(patch);
    if (!IsRunning()) return;
    auto& tables = const_cast<cfg::Tables&>(ConfigManager::Tables());
    patch(tables);
    tables.Resolve();
  }
  void SetSwitches(ServerSwitches switches) {
    options.adjustSettings.Add([switches](GameSettings& settings) { settings.switches = switches; });
    if (IsRunning()) Global<ServerSwitches>() = switches;
  }

  // SetConstant(&cfg::VerticalDefine::UserMaxPowerNum, 100)
  template <class T>
  void SetConstant(T cfg::VerticalDefine::* field, std::type_identity_t<T> value) {
    PatchTables([=](cfg::Tables& tables) { tables.Vertical.DataList.front().*field = value; });
  }
  // PatchRow(&cfg::Tables::Item, 10008, [](auto& row) { row.MaxNum = 99; })
  template <class Table>
  void PatchRow(Table cfg::Tables::* table, typename Table::Key key, Action<typename Table::Row&> patch) {
    PatchTables([=](cfg::Tables& tables) { patch(const_cast<typename Table::Row&>((tables.*table).Get(key))); });
  }

  void StartNewAccount() {
    Kill();
    std::filesystem::remove_all(SaveFolder());
    Boot();
  }

  // Steps until the task is done, and gives its result.
  template <class T>
  T Await(Task<T> task) {
    if (!WaitUntil([&task] { return task.IsDone(); })) throw std::runtime_error("the awaited task never ended");
    return task.Result();
  }

  // Opens a view and waits until it takes taps.
  template <class T>
  Handle<T> Open(std::any param = {}) {
    return Await(OpenView<T>(std::move(param))).template As<T>();
  }

  // Waits for a widget, or a text, that can be pressed and taps it. Throws, which fails the test, when none comes.
  void Click(const Widget& widget) {
    if (WaitUntil([&] { return Tap(widget); })) return;
    const auto* path = std::get_if<std::string>(&widget.name);
    ThrowUnpressed(path ? *path : "the widget");
  }
  void ClickText(std::string_view text) {
    if (!WaitUntil([&] { return TapText(text); })) ThrowUnpressed(text);
  }

 private:
  [[noreturn]] void ThrowUnpressed(std::string_view what) const {
    std::string message = fmt::format("cannot press {}; the screen shows:", what);
    for (const std::string& text : Texts()) message += fmt::format(" [{}]", text);
    throw std::runtime_error(message);
  }
};

}  // namespace Game
