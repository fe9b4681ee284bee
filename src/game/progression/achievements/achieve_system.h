// Unlocks achievements as lives earn them, and gives later lives their bonuses.
#pragma once

#include <functional>

#include "config/feature/achievement.h"
#include "engine/core/routine.h"
#include "game/progression/achievements/achievement_model.h"

namespace Game {

using cfg::achievement::AchievementCfg;

class AchieveSystem : public AbstractSystem {
 public:
  using Rows = std::vector<const AchievementCfg*>;

  struct CumulativeBonuses {
    std::vector<cfg::Role::AddAttr> life;
    std::vector<cfg::Role::AddAttr> souls;
  };

  // --- Unlocking

  // For the run screen, after every plot it shows: starts the six checks below, in their order.
  void OnPlotShown(int idPlot);

  // Each tests the rows of its kind and of the life's mode at once, and unlocks a frame later.
  Routine SetTriggerAchieveByPlot(int idPlot);
  Routine SetTriggerAchieveByAttrSingleAndPlot(int idPlot);
  Routine SetTriggerAchieveByInitAttrAndPlot(int idPlot);
  Routine SetTriggerAchieveByMultiPlot();
  Routine SetTriggerAchieveByDrawBlindBox(int idPlot);
  Routine SetTriggerAchieveByAttr();
  // These two run at every change of period. The second unlocks one row at most.
  Routine SetTriggerAchieveByPeriod();
  Routine SetTriggerAchieveByPeriodAndInitAttr();

  // Records them, and announces each in a popup of its own.
  void AddPersistAchievement(const std::vector<int>& ids);
  // Reports how many are unlocked.
  void CheckTask() const;

  // --- At the start of a life

  void SetInitTotalArr(int value) { InitTotalArr = value; }
  // Gives the life the bonuses of that designation, and of every achievement.
  void AddAttr(int idAchieve) const;
  CumulativeBonuses getAllAttrsByAchieve() const;

  // --- For the screens

  // Sets IsUnlock on the rows.
  void RefreshStauts() const;
  // The rows that grant a designation, and the rows of one group.
  Rows getAchieveList() const;
  Rows getListByType(int group) const;
  // The unlocked ones first, best first; then the locked ones by id.
  static Rows getSortList(Rows rows);
  std::string getPrestigeNum() const;
  void MarkGroupSeen(int group) const;
  void WearDesignation(int id) const;

  int InitTotalArr = 0;       // the sum of the life's four starting attributes
  bool isUseAdd10Ad = false;  // the life has taken the advertisement's extra points

 private:
  using Condition = std::function<bool(const AchievementCfg&)>;

  void OnInit() override;
  void OnPeriodChanged();
  Routine Trigger(cfg::achievement::AchieveConType kind, Condition holds, size_t most = SIZE_MAX);
  Rows SortedRowsWhere(const Condition& holds) const;
  bool CheckInitAtt(const AchievementCfg& define) const { return define.InitTotalAttrNum >= InitTotalArr; }

  AchievementModel* model_ = nullptr;
};

}  // namespace Game
