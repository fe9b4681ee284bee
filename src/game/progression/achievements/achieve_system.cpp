/*
 * Unlocks achievements and serves their lists, bonuses and prestige. A shown plot or a change of
 * period starts one coroutine for each kind of condition; Trigger collects the rows that hold,
 * waits a frame and passes those still locked to AddPersistAchievement, which records, announces
 * and saves them. The model holds the unlocked ids, while the table rows carry an IsUnlock flag
 * that is copied from it for sorting.
 */
#include "game/progression/achievements/achieve_system.h"

#include "config/config_manager.h"
#include "engine/core/wait.h"
#include "engine/format/parse.h"
#include "framework/manager/coroutine_manager.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/progression/progression_screens.h"
#include "game/progression/red_dots/red_dot_events.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

using cfg::achievement::AchieveConType;

// The sources under which bonuses are kept, in saves too.
constexpr char kLifeTag[] = "Achieve";
// The designation's soul bonuses and the cumulative ones have a tag each, while both kinds of life
// bonus share kLifeTag.
constexpr char kDesignationSoulTag[] = "CHAchieve";
constexpr char kCumulativeSoulTag[] = "CJAchieve";

const auto& Table() {
  return ConfigManager::Tables().Achievement;
}

void Start(Routine check) {
  CoroutineManager::Instance()->StartCoroutine(std::move(check));
}

// One match is enough when a row lists several plots.
bool CheckPlot(const AchievementCfg& define, int idPlot) {
  return std::ranges::count(define.IdPlots, idPlot) > 0;
}

bool CheckAttrSingle(const AchievementCfg& define) {
  return CurrentLife().AllAttrsCtrl.GetFinalAttrValue(define.WhichAttrValue.Type) >= define.WhichAttrValue.Value;
}

// There may be no current period, and then no row holds.
bool CheckPeriod(const AchievementCfg& define) {
  const cfg::PeriodDefine* period = CurrentLife().PromotionCtrl.CurPeriodDefine();
  return period && period->ID == define.IdPeriod;
}

}  // namespace

void AchieveSystem::OnInit() {
  model_ = &GetModel<AchievementModel>();
  CurrentLife().PromotionCtrl.periodChangeEvent.Register({this, &AchieveSystem::OnPeriodChanged});
  // The flags on the rows are set from the model's ids, so they need the model above.
  RefreshStauts();
}

void AchieveSystem::OnPeriodChanged() {
  Start(SetTriggerAchieveByPeriod());
  Start(SetTriggerAchieveByPeriodAndInitAttr());
}

// The checks run as separate coroutines, each for its own kind of row. Those without the plot's id
// look at the state of the life or at the plots seen so far, which this plot may have changed.
void AchieveSystem::OnPlotShown(int idPlot) {
  Start(SetTriggerAchieveByPlot(idPlot));
  Start(SetTriggerAchieveByAttrSingleAndPlot(idPlot));
  Start(SetTriggerAchieveByInitAttrAndPlot(idPlot));
  Start(SetTriggerAchieveByMultiPlot());
  Start(SetTriggerAchieveByDrawBlindBox(idPlot));
  Start(SetTriggerAchieveByAttr());
}

Routine AchieveSystem::SetTriggerAchieveByPlot(int idPlot) {
  return Trigger(AchieveConType::TriggerPlot, [=](const AchievementCfg& row) { return CheckPlot(row, idPlot); });
}

Routine AchieveSystem::SetTriggerAchieveByAttrSingleAndPlot(int idPlot) {
  return Trigger(AchieveConType::AttrSingleAndPlot,
                 [=](const AchievementCfg& row) { return CheckPlot(row, idPlot) && CheckAttrSingle(row); });
}

Routine AchieveSystem::SetTriggerAchieveByInitAttrAndPlot(int idPlot) {
  return Trigger(AchieveConType::InitAttrAndPlot,
                 [=, this](const AchievementCfg& row) { return CheckPlot(row, idPlot) && CheckInitAtt(row); });
}

Routine AchieveSystem::SetTriggerAchieveByMultiPlot() {
  return Trigger(AchieveConType::MultiTriggerPlot,
                 [](const AchievementCfg& row) { return PlotManager::Instance().IsHavePlotsAppear(row.MultiIdPlot); });
}

// The draws are counted on the rows, so they add up across lives until the game is closed.
Routine AchieveSystem::SetTriggerAchieveByDrawBlindBox(int idPlot) {
  return Trigger(AchieveConType::DrawBlindBox, [=](const AchievementCfg& row) {
    // The condition has a side effect: each call counts this plot as a draw if the row lists it.
    // It must therefore run once for each shown plot.
    if (std::ranges::count(row.IdPlotBlindBoxListSucc, idPlot) > 0) ++row.BlindBoxSuccTimes;
    if (std::ranges::count(row.IdPlotBlindBoxListFail, idPlot) > 0) ++row.BlindBoxFailTimes;
    // Only the successes decide. With 3 needed, the third success unlocks the row, however many
    // failures came between.
    return row.BlindBoxSuccTimes >= row.TimesNeedBlindBox;
  });
}

Routine AchieveSystem::SetTriggerAchieveByAttr() {
  return Trigger(AchieveConType::AttrSingle, &CheckAttrSingle);
}

Routine AchieveSystem::SetTriggerAchieveByPeriod() {
  return Trigger(AchieveConType::Period, &CheckPeriod);
}

Routine AchieveSystem::SetTriggerAchieveByPeriodAndInitAttr() {
  const auto holds = [this](const AchievementCfg& row) { return CheckPeriod(row) && CheckInitAtt(row); };
  // At most one row for each change of period, the first in table order that holds and is still
  // locked.
  return Trigger(AchieveConType::InitAttrAndPeriod, holds, 1);
}

// Finds the locked rows of one kind that hold now, and unlocks them a frame later. Only rows of
// the current plot mode are looked at, and once `most` rows are found the condition is no longer
// called.
Routine AchieveSystem::Trigger(AchieveConType kind, Condition holds, size_t most) {
  const int mode = static_cast<int>(PlotManager::Instance().PlotType);
  std::vector<int> ids;
  for (const AchievementCfg& row : Table()) {
    if (row.AchieveConType != kind || row.PlotTpye != mode || ids.size() == most) continue;
    // The condition comes before the test for unlocked rows because the blind-box condition also
    // counts draws. In the other order, an unlocked row would stop counting.
    if (holds(row) && !model_->IsUnlocked(row.ID)) ids.push_back(row.ID);
  }
  if (ids.empty()) co_return;

  // The ids are chosen before the wait and tested again after it. If two checks both picked id 12,
  // the first to resume unlocks it and the second drops it.
  co_await WaitForNextFrame();
  // Two plots that are shown within one frame both find the same rows.
  std::erase_if(ids, [this](int id) { return model_->IsUnlocked(id); });
  // The list may be empty by now, which the callee accepts.
  AddPersistAchievement(ids);
}

void AchieveSystem::AddPersistAchievement(const std::vector<int>& ids) {
  if (ids.empty()) return;
  for (const int id : ids) {
    // The group's mark and the unlock are set before the event, so a listener that reads the model
    // finds both.
    model_->NewRedPoint[Table().Get(id).Group] = true;
    model_->Unlock(id);
    SendEvent<AchievePointEvent>();
    OpenView<ActiveAchieveView>(ActiveAchieveParam{.achieveID = id});
  }
  // Adds the size of the batch: two unlocks raise the task by 2. CheckTask instead sets the
  // progress to the full number of unlocked ids.
  AddTaskProgress(TaskConst::AchieveUnlock, static_cast<int>(ids.size()));
  // One save covers the whole batch.
  model_->SaveData();
}

void AchieveSystem::CheckTask() const {
  SetTaskProgress(TaskConst::AchieveUnlock, static_cast<int>(model_->listArchive.size()));
}

// Applies the bonuses of one worn designation and the cumulative ones of every unlocked
// achievement, to the life and to the souls. An id without a row adds no designation bonus, but
// the cumulative ones still apply.
void AchieveSystem::AddAttr(int idAchieve) const {
  AllAttrsCtrl& life = CurrentLife().AllAttrsCtrl;
  AllAttrsCtrl& souls = GetModel<GeneralSoulModel>().AttrsCtrl;
  if (const AchievementCfg* designation = Table().GetOrDefault(idAchieve)) {
    life.AddValueByList(designation->AttrEffect, kLifeTag);
    souls.AddValueByList(designation->CHToFaboAttr, kDesignationSoulTag);
  }
  const CumulativeBonuses cumulative = getAllAttrsByAchieve();
  life.AddValueByList(cumulative.life, kLifeTag);
  souls.AddValueByList(cumulative.souls, kCumulativeSoulTag);
  // Comes last, when both lists of soul bonuses are in place.
  GetSystem<GeneralSoulSystem>().RefreshBaseAttr();
}

// Joins the lists of all unlocked rows without merging equal attributes, so one attribute can
// appear several times.
AchieveSystem::CumulativeBonuses AchieveSystem::getAllAttrsByAchieve() const {
  CumulativeBonuses bonuses;
  for (const int id : model_->listArchive) {
    std::ranges::copy(Table().Get(id).CumulativeEffect, std::back_inserter(bonuses.life));
    std::ranges::copy(Table().Get(id).CJToFabaoAttr, std::back_inserter(bonuses.souls));
  }
  return bonuses;
}

// Only sets flags and clears none.
void AchieveSystem::RefreshStauts() const {
  for (const int id : model_->listArchive) Table().Get(id).IsUnlock = true;
}

AchieveSystem::Rows AchieveSystem::getAchieveList() const {
  return SortedRowsWhere([](const AchievementCfg& row) { return row.IsHave == 1; });
}

AchieveSystem::Rows AchieveSystem::getListByType(int group) const {
  return SortedRowsWhere([group](const AchievementCfg& row) { return row.Group == group; });
}

// The flags are refreshed first because the sort reads them. The result points into the table and
// copies no rows.
AchieveSystem::Rows AchieveSystem::SortedRowsWhere(const Condition& holds) const {
  RefreshStauts();
  Rows rows;
  for (const AchievementCfg& row : Table()) {
    if (holds(row)) rows.push_back(&row);
  }
  return getSortList(std::move(rows));
}

// Unlocked rows come first, the best quality leading, then the locked ones by id alone. Unlocked
// id 9 of quality 3, unlocked id 4 of quality 2 and locked id 1 give the keys (false, -3, 9),
// (false, -2, 4) and (true, 0, 1), in that order.
AchieveSystem::Rows AchieveSystem::getSortList(Rows rows) {
  std::ranges::sort(rows, {}, [](const AchievementCfg* row) {
    return std::tuple(!row->IsUnlock, row->IsUnlock ? -static_cast<int>(row->Quality) : 0, row->ID);
  });
  return rows;
}

// The points are text in the table, and text that is not a number counts as 0. The sum has 64
// bits, so many large values don't overflow an int.
std::string AchieveSystem::getPrestigeNum() const {
  int64_t sum = 0;
  for (const int id : model_->listArchive) sum += TryParse<int>(Table().Get(id).PrestigePoints).value_or(0);
  return std::to_string(sum);
}

// The mark is cleared and saved before the event, so listeners read the new state.
void AchieveSystem::MarkGroupSeen(int group) const {
  model_->NewRedPoint[group] = false;
  model_->SaveData();
  SendEvent<AchievePointEvent>();
}

// Only records the choice; the bonuses are applied by AddAttr.
void AchieveSystem::WearDesignation(int id) const {
  model_->preSelect = id;
  model_->SaveData();
}

}  // namespace Game
