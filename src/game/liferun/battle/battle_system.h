// Battles. There is no enemy, only the damage that a plot deals; what gets through decides the result and the next
// plot. A multi-battle is a chain of plots, one fight each, whose damage adds up.
#pragma once

#include <string_view>
#include <vector>

#include "config/core/plot.h"
#include "framework/architecture/architecture.h"
#include "framework/events/event_field.h"
#include "game/liferun/battle/battle_data.h"
#include "storage/game_storage_system.h"

namespace Game {

class BattleSystem : public AbstractSystem, public IStorageOperation {
 public:
  // Each is ignored while a fight is being shown or its result awaits the player.
  void StartFighting(const cfg::Plot::PlotDefine& plot);
  void EnterMultiBattle(const cfg::Plot::PlotDefine& plot);
  void EnterRandomMultiBattle(const cfg::Plot::PlotDefine& plot, std::vector<int> battlePlots);
  void MultiBattle(const cfg::Plot::PlotDefine& plot);
  void LeaveMultiBattle(const cfg::Plot::PlotDefine& plot);

  // The player has seen the result, and the story goes on. Does nothing unless a result was waiting.
  void BattleFinish();
  // Forgets the battle, and whatever was to follow the effect being shown.
  void Reset();

  bool IsInBattle() const { return isInBattle_; }
  bool IsBattleDead() const { return result_ == BattleResult::Dead; }
  // Whether the life was continued between two fights.
  bool IsNeedRestore() const { return isMulti_ && !battleDatas.empty(); }
  int CurHP() const { return curHP_; }
  int CurMaxHP() const { return curMaxHP_; }
  float CurHD() const { return curHD_; }
  float GetCurHPPer() const;
  float GetCurHDPer() const;
  std::string GetCurIdleAnim() const;

  void CheckData(const GlobalStorageSaveData& save) const override;
  void UseData(const GlobalStorageSaveData& save) override;
  void MakeData(GlobalStorageSaveData& save) override;
  // A snapshot from inside a fight would hold its damage, and then fight it again.
  bool CanSave() const override { return !isInBattle_; }

  BattleRoleData roleData;
  std::vector<BattleData> battleDatas;  // the fights so far
  EventField<> BattleStartEvent;
  EventField<> BattleEndEvent;

 private:
  bool TakeUp(const cfg::Plot::PlotDefine& plot, bool isMasked);
  void Start(bool isMulti, std::vector<int> battlePlots);
  void ClearTotals();
  void OnStartShown();
  void ReadRole();
  void Fight();
  void OnFightShown();
  int GetNext();
  Action<> Continuation(void (BattleSystem::*step)());

  const cfg::Plot::PlotDefine* plot_ = nullptr;
  std::vector<int> randomBattlePlotList_;
  BattleData total_;
  BattleResult result_ = BattleResult::Lose;
  std::optional<int> plotIDNext_;  // set while the result is shown
  bool isInBattle_ = false;
  bool isMulti_ = false;
  bool isFinalAttack_ = false;
  int curHP_ = 0;
  int curMaxHP_ = 0;
  float curHD_ = 0;
  int debugIndex_ = 1;
  Lifetime awaited_;
};

}  // namespace Game
