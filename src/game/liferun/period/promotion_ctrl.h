// The life's cultivation period, which sets its span, gates dungeons and plots, and grants attributes.
#pragma once

#include <string>
#include <vector>

#include "config/core/period.h"
#include "framework/events/event_field.h"
#include "game/namespace.h"

namespace Game {

class PromotionCtrl {
 public:
  void Init();
  void Reset();

  // Null until a character is chosen.
  const cfg::PeriodDefine* CurPeriodDefine() const { return current_; }
  // The periods one level up in the same line. At the top they stay those of the top level.
  const std::vector<const cfg::PeriodDefine*>& NextLvlPeriodDefines() const { return next_; }
  static const cfg::PeriodDefine* GetPeriodDefine(int id);
  // The character's first skin.
  static std::string GetInitAnimName();

  // An id without a row changes nothing. Without `isUpdateAttr` the attributes stay as they are.
  void SetPeriod(int periodID, bool isUpdateAttr);
  void SetBirthPeriod(int periodID, bool isUpdateAttr) { SetPeriod(periodID, isUpdateAttr); }
  void Upgrade(int periodID) { SetPeriod(periodID, true); }

  bool IsMaxLvl() const { return current_ && current_->Lvl >= maxLvl_; }
  // Whether a break-through is near: only the first requirement of a next period is tested.
  bool IsShowTips() const;
  bool CheckIsCanUpgrade(int periodID) const;

  EventField<> periodChangeEvent;
  EventField<> periodUpgradeEvent;  // after a change that raised the level

 private:
  void MoveBonusesTo(const cfg::PeriodDefine& period) const;
  void FindNextPeriods();

  int maxLvl_ = 0;
  const cfg::PeriodDefine* current_ = nullptr;
  std::vector<const cfg::PeriodDefine*> next_;
};

}  // namespace Game
