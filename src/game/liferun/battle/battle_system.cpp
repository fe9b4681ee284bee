/*
 * Runs a plot's damage against the character and picks the plot that follows. An entry method
 * claims the battle through TakeUp; Start then waits for the opening effect, after which
 * OnStartShown reads the character's figures and Fight resolves one attack and waits for its
 * effect. OnFightShown either goes on to the next plot of a multi-battle or opens the result view,
 * whose confirmation calls BattleFinish. MultiBattle and LeaveMultiBattle enter directly at Fight,
 * so they rely on figures read earlier, at the start or by UseData.
 */
#include "game/liferun/battle/battle_system.h"

#include "config/config_manager.h"
#include "config/kind_needed.h"
#include "engine/format/arithmetic.h"
#include "game/liferun/battle/damage.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/run_stage.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "ui/core/views.h"

namespace Game {
namespace {

// Shares of the maximum HP.
constexpr float kHeavyHit = 0.25F;
constexpr float kWounded = 0.3F;

// The saved form of a battle between two fights. It holds no HP, since UseData works that out
// again from the total damage.
struct BattleShare {
  std::vector<BattleData> battleDatas;
  int curTotalWuliHurt = 0;
  int curTotalFashuHurt = 0;
  int curTotalTeshuHurt = 0;
  int curTotalfinalHurt = 0;
  bool isFinalAttack = false;
  bool isMulti = false;
  std::vector<int> randomBattlePlotList;

  MORVATH_FIELDS(battleDatas, curTotalWuliHurt, curTotalFashuHurt, curTotalTeshuHurt, curTotalfinalHurt, isFinalAttack,
                 isMulti, randomBattlePlotList)
  static constexpr auto kRows = DeclareRows(
      "battleDatas curTotalWuliHurt curTotalFashuHurt curTotalTeshuHurt curTotalfinalHurt isFinalAttack isMulti",
      Names("randomBattlePlotList", kPlots));
};

int FinalValue(AttrType type) {
  return CurrentLife().AllAttrsCtrl.GetFinalAttrValue(type);
}

float Share(float part, int whole) {
  return whole > 0 ? part / static_cast<float>(whole) : 0;
}

void SetMask(bool isActive) {
  if (RunStage* stage = RunStage::Current()) stage->SetMask(isActive);
}

// The damage adds up; the shield's figures and the special type are the last fight's.
BattleData Added(const BattleData& total, BattleData fight) {
  for (const auto sum :
       {&BattleData::wuliEnemyHurt, &BattleData::fashuEnemyHurt, &BattleData::teshuEnemyHurt, &BattleData::realWuliHurt,
        &BattleData::realFashuHurt, &BattleData::realTeshuHurt, &BattleData::realFinalHurt}) {
    // A negative figure adds nothing, and a sum too large for an int saturates instead of
    // overflowing.
    fight.*sum = SaturatingAdd(total.*sum, std::max(0, fight.*sum));
  }
  return fight;
}

}  // namespace

void BattleSystem::StartFighting(const PlotDefine& plot) {
  if (TakeUp(plot, true)) Start(false, {});
}

void BattleSystem::EnterMultiBattle(const PlotDefine& plot) {
  if (TakeUp(plot, true)) Start(true, {});
}

void BattleSystem::EnterRandomMultiBattle(const PlotDefine& plot, std::vector<int> battlePlots) {
  if (TakeUp(plot, false)) Start(true, std::move(battlePlots));
}

void BattleSystem::MultiBattle(const PlotDefine& plot) {
  if (TakeUp(plot, true)) Fight();
}

void BattleSystem::LeaveMultiBattle(const PlotDefine& plot) {
  if (!TakeUp(plot, true)) return;
  // Without drawn plots GetNext chooses by win or loss, and the final flag makes OnFightShown open
  // the result. This plot's own damage is still fought first.
  randomBattlePlotList_.clear();
  isFinalAttack_ = true;
  Fight();
}

// Claims the battle, or returns false and changes nothing if one is already claimed. Only the
// plot's address is kept, so the plot must stay alive until OnFightShown has read its branches.
bool BattleSystem::TakeUp(const PlotDefine& plot, bool isMasked) {
  if (std::exchange(isInBattle_, true)) return false;
  plot_ = &plot;
  SetMask(isMasked);
  return true;
}

void BattleSystem::Start(bool isMulti, std::vector<int> battlePlots) {
  isMulti_ = isMulti;
  randomBattlePlotList_ = std::move(battlePlots);
  battleDatas.clear();
  BattleStartEvent.Trigger();
  Log::Info("battle start wait main call back begin");
  if (RunStage* stage = RunStage::Current()) stage->ShowBattleStartEffect(Continuation(&BattleSystem::OnStartShown));
}

// Ties a step to awaited_, which Reset ends to drop a step that is still waiting. The step's own
// wait is ended before it runs, because the step may begin a new one, as OnStartShown does through
// Fight, and ending it afterwards would drop that too.
Action<> BattleSystem::Continuation(void (BattleSystem::*step)()) {
  return {awaited_.Watch(), [this, step] {
            awaited_.End();
            (this->*step)();
          }};
}

// The special damage's type outlasts its battle.
void BattleSystem::ClearTotals() {
  total_ = {.teshuType = total_.teshuType, .teshuRadio = total_.teshuRadio};
  isFinalAttack_ = false;
}

void BattleSystem::OnStartShown() {
  // ReadRole derives the current HP from the total damage, so the total has to be cleared first.
  ClearTotals();
  ReadRole();
  Fight();
}

void BattleSystem::ReadRole() {
  roleData = CurrentBattleRole();
  curMaxHP_ =
      SaturatingMul(FinalValue(AttrType::TZ), MORVATH_TAKE_AS(Factor, ConfigManager::Constants(), ParamBattleDead));
  // At a battle's start the total is 0 and this is the full HP. After UseData the restored damage
  // comes off: a maximum of 200 with 150 taken leaves 50.
  curHP_ = std::max(0, SaturatingSub(curMaxHP_, total_.realFinalHurt));
  curHD_ = static_cast<float>(std::max(0, FinalValue(AttrType::HD)));
}

void BattleSystem::Fight() {
  // Only the plot's first hurt is fought; a plot without one is fought with a default hurt.
  const cfg::Plot::Hurt attack = plot_->Hurt.empty() ? cfg::Plot::Hurt() : plot_->Hurt.front();
  auto [fight, shieldLeft] = ResolveFight(attack, roleData);
  // Without special damage ResolveFight leaves the type unset. The last known one is carried over,
  // because Added takes the type from the fight and would otherwise lose it.
  if (attack.Value <= 0) {
    fight.teshuType = total_.teshuType;
    fight.teshuRadio = total_.teshuRadio;
  }
  battleDatas.push_back(fight);
  total_ = Added(total_, fight);
  curHP_ = std::max(0, curHP_ - fight.realFinalHurt);
  curHD_ = shieldLeft;

  Log::Info("battle round wait main call back begin {}", ++debugIndex_);
  RunStage* stage = RunStage::Current();
  if (!stage) return;
  // More than a quarter of the maximum HP is heavy: out of 200, a hit of 51 is and a hit of 50 is
  // not.
  const bool isHeavy = static_cast<float>(fight.realFinalHurt) > static_cast<float>(curMaxHP_) * kHeavyHit;
  stage->ShowBattleHurtEffect(isHeavy, isMulti_, HurtTypeOf(attack), fight, Continuation(&BattleSystem::OnFightShown));
}

void BattleSystem::OnFightShown() {
  using enum BattleResult;
  SetMask(false);
  const int damage = total_.realFinalHurt;
  // The whole battle's damage is judged, not the last fight's, and a win overrides a death. With a
  // maximum of 200 and a tzDefence of 50, damage of 50 wins, 200 loses and 201 kills.
  result_ = damage > curMaxHP_ ? Dead : Lose;
  if (damage <= roleData.tzDefence) result_ = Win;
  // Called once and only after result_ is settled, since it branches on the result and may use up
  // a drawn plot.
  const int next = GetNext();

  if (isMulti_ && result_ != Dead && !isFinalAttack_) {
    Log::Info("battle round wait main call back begin end (MultiCallBack) {}, GetPlotDefineByID", debugIndex_);
    // The claim is released before the next plot is asked for, or TakeUp would refuse the fight
    // which that plot may start.
    isInBattle_ = false;
    PlotManager::Instance().GetPlotDefineByID(next);
    return;
  }
  Log::Info("battle round wait main call back begin end ({}CallBack) {}{}", isMulti_ ? "Multi" : "One", debugIndex_,
            isMulti_ ? ", show battleView" : " ");
  plotIDNext_ = next;
  OpenView<BattleView>(
      BattleViewParam{.idNext = next, .result = result_, .isMulti = isMulti_, .ultimatelyBattleData = total_});
}

// A missing branch gives 0, which is a plot error.
int BattleSystem::GetNext() {
  // The first three entries are the plots for a win, a loss and a death.
  const std::vector<int>& branches = plot_->ListEvent;
  const auto branch = [&](size_t index) { return index < branches.size() ? branches[index] : 0; };
  if (result_ == BattleResult::Dead) {
    // A random multi-battle keeps its death plot in the last entry, and 0 there falls back to the
    // third. For an empty list size() - 1 wraps to a huge index, which branch answers with 0.
    const int last = plot_->TypeEvent == cfg::TypeEvent::EnterRandomMultiBattle ? branch(branches.size() - 1) : 0;
    return last != 0 ? last : branch(2);
  }
  // Drawn plots come before win or loss: with 7 and 9 left, this fight leads to 7, the next to 9,
  // and the one after that branches on its result.
  if (randomBattlePlotList_.empty()) return branch(result_ == BattleResult::Win ? 0 : 1);
  const int drawn = randomBattlePlotList_.front();
  randomBattlePlotList_.erase(randomBattlePlotList_.begin());
  return drawn;
}

void BattleSystem::BattleFinish() {
  if (!plotIDNext_) return;
  const int next = *plotIDNext_;
  // Reset clears plotIDNext_, hence the copy above. It runs before the event and the callback so
  // that both find the system free for a new battle.
  Reset();
  BattleEndEvent.Trigger();
  PlotManager::Instance().CallBackBattle(next);
}

// Leaves result_ alone, so IsBattleDead still answers for the battle that has just ended.
void BattleSystem::Reset() {
  awaited_.End();
  plotIDNext_.reset();
  ClearTotals();
  battleDatas.clear();
  randomBattlePlotList_.clear();
  isMulti_ = false;
  isInBattle_ = false;
}

float BattleSystem::GetCurHPPer() const {
  return Share(static_cast<float>(curHP_), curMaxHP_);
}

float BattleSystem::GetCurHDPer() const {
  return Share(curHD_, FinalValue(AttrType::HD));
}

std::string BattleSystem::GetCurIdleAnim() const {
  if (curHP_ <= 0) return "3dead";
  // With a maximum of 100 the limit is 30: 29 HP counts as hurt, while 30 still walks.
  return curHP_ < TruncateToInt(static_cast<float>(curMaxHP_) * kWounded) ? "2hurt" : "1walk";
}

void BattleSystem::MakeData(GlobalStorageSaveData& save) {
  save.Write(BattleShare{battleDatas, total_.realWuliHurt, total_.realFashuHurt, total_.realTeshuHurt,
                         total_.realFinalHurt, isFinalAttack_, isMulti_, randomBattlePlotList_});
}

void BattleSystem::CheckData(const GlobalStorageSaveData& save) const {
  save.Read<BattleShare>();
}

void BattleSystem::UseData(const GlobalStorageSaveData& save) {
  auto share = save.Read<BattleShare>();
  Reset();
  // Only a multi-battle can be saved midway, between its fights, so for anything else the cleared
  // state is already right.
  if (!share.isMulti) return;
  isMulti_ = true;
  isFinalAttack_ = share.isFinalAttack;
  battleDatas = std::move(share.battleDatas);
  randomBattlePlotList_ = std::move(share.randomBattlePlotList);
  total_ = {.realWuliHurt = share.curTotalWuliHurt,
            .realFashuHurt = share.curTotalFashuHurt,
            .realTeshuHurt = share.curTotalTeshuHurt,
            .realFinalHurt = share.curTotalfinalHurt};
  // Comes last because the HP depends on the restored total, and has to happen here because the
  // next MultiBattle goes straight to Fight.
  ReadRole();
}

}  // namespace Game
