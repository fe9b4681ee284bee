// Plays a small story on the real run screen.
#pragma once

#include "game/liferun/life_cycle.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/screen/sample_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "support/game_test.h"

namespace Game {

class RunScreenFixture : public GameTest {
 protected:
  static constexpr int kVoucher = 10009;
  static constexpr const char* kStory = "MainView/buttonListPlot";

  static PlotManager& Story() { return PlotManager::Instance(); }
  static int PlotId() { return Story().CurPlotDefine() ? Story().CurPlotDefine()->ID : 0; }
  static Handle<MainView> Screen() { return GetSingletonView<MainView>(); }
  static void SetAttr(AttrType type, int value) { CurrentLife().AllAttrsCtrl.SetValue(type, value, "test"); }

  RunScreenFixture() { SetSwitches({.freeAd = false}); }
  void SetUp() override {}

  // The easiest main story has only these rows, and achievements and the immortal keep out of the way.
  void Begin(std::string_view rows = "Plot1_1: [{ID: 1 + n, for: {n: 0..30}, age: n, text: 第$(n)年}]") {
    UseTables(fmt::format("replace: [Plot1_1, Fuben_1, Fuben1, Achievement]\n{}", rows));
    if (!IsRunning()) Boot();
    PrepareSampleLife();
    Open<MainView>(MainViewParam{});
    Story().PetUpDict.clear();
    ItemHelper::AddItem(kVoucher, 5);
    TakeToasts();
  }

  void KillAndContinue() {
    Step(2);
    RestartAsIfKilled();
    ClickText("确定");
    ASSERT_TRUE(WaitUntil([] { return IsTopView<MainView>() && !IsViewOpening<MainView>(); }));
    Story().PetUpDict.clear();
  }

  bool Sees(std::string_view text) {
    return WaitUntil([&] { return Shows(text); });
  }

  // Two clicks with no frame between them, which no mask or closing can stop.
  static void DoubleClick(Handle<Button> button) {
    button->onClick.Invoke();
    button->onClick.Invoke();
  }
};

}  // namespace Game
