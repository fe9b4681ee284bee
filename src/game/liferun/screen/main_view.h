// The screen that a life is played on. It steps the story, and hands what happens to the panel that shows it.
#pragma once

#include "game/liferun/run_screens.h"
#include "game/liferun/run_stage.h"
#include "ui/core/view.h"

namespace Game {

struct MainViewController : UIController {};

class MainView : public View<MainViewController, MainViewParam>, public RunStage {
 public:
  // The first soul slot that is open and empty, or -1.
  int getSoulEmptyPlace() const;
  // The slot that an item of that ItemCfg::Type would take, or -1. A talisman takes the place of the one worn.
  int GetEmptyPlace(int itemType) const;
  int GetTreasureEmptyPlace() const;
  // Shows a formation or a talisman in that slot.
  void setPropItem(int itemId, int index);
  // The immortal takes the look of its stage.
  void ShowPetAnimation();

  void AddNeedShowInfo(GainNotice notice) override;
  void GetByPlotGains(int itemId) override;
  void SetMask(bool isActive) override;
  void OnLeaveFuben() override;
  void ShowBattleStartEffect(Action<> callBack) override;
  void ShowBattleHurtEffect(bool isHeavy, bool isMulti, cfg::HurtType hurtType, BattleData battleData,
                            Action<> callBack) override;
};

}  // namespace Game
