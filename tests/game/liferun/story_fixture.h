// Plays a small story by its rules alone. The fixture stands where the run screen would, and notes what it is asked.
#pragma once

#include "game/liferun/battle/battle_system.h"
#include "game/liferun/run_stage.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "support/game_test.h"
#include "ui/dialogs/dialogs.h"

namespace Game {

// Begin loads the rows, boots the game and shows the first plot; from then on a test calls Next
// and reads the life, or what the stage calls below have noted. The notes live in the fixture and
// so outlast a restart.
class StoryFixture : public GameTest, public RunStage {
 protected:
  static PlotManager& Story() { return PlotManager::Instance(); }
  static BattleSystem& Battles() { return GetSystem<BattleSystem>(); }
  // 0 stands for no current plot.
  static int PlotId() { return Story().CurPlotDefine() ? Story().CurPlotDefine()->ID : 0; }
  static int Attr(AttrType type) { return CurrentLife().AllAttrsCtrl.GetFinalAttrValue(type); }
  // Writes the stored value, while Attr reads the final one with its bonuses, so the two can
  // differ.
  static void SetAttr(AttrType type, int value) { CurrentLife().AllAttrsCtrl.SetValue(type, value, "origin"); }

  // Left empty because Begin boots the game itself, once its tables are in place.
  void SetUp() override {}

  // A newborn of period 1 in the easiest main story, which has only these rows.
  void Begin(std::string_view rows) {
    UseTables(fmt::format(R"(
replace: [Plot1_1, Fuben_1, Fuben1, Fuben_2, Fuben2, Period]
Period:
  - {{ID: 1, Type: 1, Lvl: 1, Life: 3, SetAttrs: {{XW: 1}}, HideSetAttrs: {{WgtLow: 50}}, ToFabaoAttr: {{XWP: 10}}}}
  - {{ID: 2, Type: 1, Lvl: 2, Life: 9, SetAttrs: {{XW: 2}}, HideSetAttrs: {{WgtNor: 50}}, ToFabaoAttr: {{XWP: 100}}}}
{})",
                          rows));
    // A test may call Begin several times; the game is booted the first time and reused after
    // that.
    if (!IsRunning()) Boot();
    CurrentLife().PromotionCtrl.SetBirthPeriod(1, true);
    Story().ResetValue();
    Show();
  }

  void KillAndContinue() {
    Step(2);
    RestartAsIfKilled();
    CloseAlert();
    GameStorageSystem::LoadData();
    Show();
  }

  // Steps on, and answers the plot that follows.
  static int Next() {
    Story().GetNextPlot();
    return PlotId();
  }

  std::vector<std::string> notices;
  std::vector<int> gains;
  std::vector<bool> heavyHits;
  std::string shownName;
  Action<> afterHit;

 private:
  // The listener must be registered before GetBeginPlot, or the first plot would pass without its
  // effects.
  void Show() {
    TakeStage({});
    Story().PlotChangeEvent.Register([this](const PlotDefine* plot) {
      // Effects come before the save, so a continued life already has them. ParaStr is emptied
      // after it, so the save still holds the name.
      Story().DoPlotEffect(plot);
      GameStorageSystem::SaveData();
      shownName = std::exchange(Story().ParaStr, {});
    });
    Story().Init();
    Story().GetBeginPlot();
  }

  void AddNeedShowInfo(GainNotice notice) override {
    notices.push_back(fmt::format("{}{}", notice.label, notice.amount));
  }
  void GetByPlotGains(int itemId) override { gains.push_back(itemId); }
  void SetMask(bool /*isActive*/) override {}
  void OnLeaveFuben() override {}
  void ShowBattleStartEffect(Action<> callBack) override { callBack(); }
  void ShowBattleHurtEffect(bool isHeavy, bool /*isMulti*/, cfg::HurtType /*hurtType*/, BattleData /*battleData*/,
                            Action<> callBack) override {
    heavyHits.push_back(isHeavy);
    // The hit waits here until a test calls afterHit, whereas the start of a battle goes on at
    // once.
    afterHit = std::move(callBack);
  }
};

}  // namespace Game
