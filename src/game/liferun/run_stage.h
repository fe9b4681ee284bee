// What the rules of a life ask of the screen that it is played on. While no such screen is shown, effects are lost and
// battles wait.
#pragma once

#include <string>

#include "config/core/period.h"
#include "engine/core/delegate.h"
#include "game/liferun/battle/battle_data.h"

namespace Game {

// A rising "修为+24".
struct GainNotice {
  std::string label;
  int amount = 0;
  bool isFromPeriod = false;
};

class RunStage {
 public:
  // Null while there is none.
  static RunStage* Current();

  virtual void AddNeedShowInfo(GainNotice notice) = 0;
  // Gives the life a soul, technique, formation or talisman.
  virtual void GetByPlotGains(int itemId) = 0;
  virtual void SetMask(bool isActive) = 0;
  virtual void OnLeaveFuben() = 0;
  // The battle goes on when `callBack` is called. It does nothing a second time, or once the life has ended.
  virtual void ShowBattleStartEffect(Action<> callBack) = 0;
  virtual void ShowBattleHurtEffect(bool isHeavy, bool isMulti, cfg::HurtType hurtType, BattleData battleData,
                                    Action<> callBack) = 0;

 protected:
  ~RunStage() = default;

  // Makes this the current stage until `span` ends.
  void TakeStage(LifeWatch span);
};

}  // namespace Game
