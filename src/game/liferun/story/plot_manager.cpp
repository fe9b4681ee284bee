/*
 * Moves a life through its story. GetNextPlot is the player's step: it ends a failed story, runs
 * the current plot's event, or lives another year through ContentIndexAdd. The year's pick, the
 * jumps and the answers of choices, shops and fights all end in SetCurPlotDefine, which guards
 * ended lives, notes plot errors, drops stale offers and tells the listeners. Init must have run
 * before the first step, because it hands the story's rows to the picker and chooses the tables
 * that ids are looked up in.
 */
#include "game/liferun/story/plot_manager.h"

#include "config/config_manager.h"
#include "config/story_bounds.h"
#include "engine/format/arithmetic.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/story/plot_events.h"
#include "game/liferun/story/plot_labels.h"
#include "game/liferun/story/plot_tables.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

using enum PLOTTYPE;

// Both table pointers start at real tables because Plot() dereferences them without a test. Init
// replaces them with those of the chosen mode.
PlotManager::PlotManager() : story_(&ConfigManager::Tables().Plot1_1), fubenPlots_(&ConfigManager::Tables().Fuben_1) {
  using enum cfg::FubenType;
  fuBens_[DJ] = std::make_unique<DJFuBenCtrl>(hasPassFubens_);
  for (const cfg::FubenType type : {FL, GF, ZF}) fuBens_[type] = std::make_unique<FuBenCtrl>(hasPassFubens_);
}

void PlotManager::MakeFullPlot() {
  for (const PLOTTYPE mode : {PlotType1, PlotType2, PlotType3, PlotType4}) {
    for (const Table* table : StoriesOf(mode)) FormatPlotContentAttr(*table);
    for (const Table* table : FubenPlotsOf(mode)) FormatPlotContentAttr(*table);
  }
}

void PlotManager::ResetValue() {
  counters_.clear();
  SetContentIndex(0);
  plotError_ = false;
  listPlotAppear_.clear();
  appeared_.clear();
  // Set directly and not through SetCurPlotDefine, so the listeners are not told that the old plot
  // is gone.
  current_ = nullptr;
  shownParaStr_.clear();
  isContinued_ = false;
  restored_.reset();
  isChoiceAsked_ = false;
  offersPlotId_ = 0;
  offers_.clear();
  shownYears_.clear();
  rounds_.Reset();
  effectsDrew_ = false;
  ResetFuben();
}

void PlotManager::Init() {
  const StoryChoice choice = Choice();
  const StoryTables tables = TablesOf(choice);
  story_ = tables.story;
  fubenPlots_ = tables.fubenPlots;
  fubenDefines_ = tables.fubenDefines;
  picker_.SetStory(story_->DataList);
  if (PlotType == PlotType4) FindEndings();
  UpdateFubenDifficult(choice);
  PetUpDict = ImmortalStageYears(choice);

  if (isContinued_) {
    RecoverFuBenStatus();
    // The mark is taken out before the jump, because SetCurPlotDefine clears it when the plot
    // changes. Running the event below sets it again. The dungeon's state is recovered earlier
    // still, as the id is looked up in the dungeons' table while one runs.
    const bool wasAsking = std::exchange(isChoiceAsked_, false);
    if (restored_) GetPlotDefineByID(restored_->id);
    // A choice left unanswered is put again, with the options it drew.
    const bool isChoice = current_ && (current_->TypeEvent == cfg::TypeEvent::SelectAB ||
                                       current_->TypeEvent == cfg::TypeEvent::RandomSelect);
    if (wasAsking && isChoice) RunPlotEvent(*current_);
  } else {
    SendEvent<LifeStartEvent>();
  }
  UpdateFubenStatus();
}

StoryChoice PlotManager::Choice() const {
  return ChoiceOf(PlotType, CurrentLife().gameDifficult, SelectBigPlotID, SelectBigPlotDiff,
                  GetModel<DovOrozOvoModel>().Difficulty);
}

StoryChoice PlotManager::ChoiceOf(PLOTTYPE plotType, GameDifficult mainDifficulty, int bigPlotId, int bigPlotDifficulty,
                                  int chapterDifficulty) {
  switch (plotType) {
    case PlotType2:
      return {.plotType = plotType, .difficulty = GetModel<MysteryModel>().CurDifficult};
    case PlotType3:
      return {.plotType = plotType, .difficulty = bigPlotDifficulty, .bigPlotId = bigPlotId};
    case PlotType4:
      return {.plotType = plotType, .difficulty = chapterDifficulty};
    default:
      // Story difficulties count from 1 here, so an enum value of 0 becomes 1. Any mode not named
      // above is played as PlotType1.
      return {.plotType = PlotType1, .difficulty = SaturatingAdd(static_cast<int>(mainDifficulty), 1)};
  }
}

void PlotManager::FindEndings() {
  std::vector<int> years;
  for (const PlotDefine& plot : *story_) {
    if (plot.TypeEvent == cfg::TypeEvent::Succ) years.push_back(plot.Index);
  }
  // Takes the first and last ending in table order without comparing them, so the table must list
  // its endings by rising year. Endings in years 30, 40 and 55 give 30 and 55.
  SmallestIndex = years.empty() ? 0 : years.front();
  BiggestIndex = years.empty() ? 0 : years.back();
}

const PlotDefine* PlotManager::GetBeginPlot() {
  return current_ ? current_ : FilterAllCondition();
}

// The pending test comes first, or a further step would run the event of an open choice again. A
// plot error is handled before the current plot is looked at, since there is none then. While the
// debug flag is on, such a step changes nothing.
void PlotManager::GetNextPlot() {
  if (CurrentLife().HasEnded() || IsPlotEventPending()) return;
  if (plotError_) {
    if (!filterLog.isOpenPlotDebug) StaticHelper::DeadAction(false);
  } else if (IsInEvent()) {
    // Judged before the event runs, so a locked story ends without another jump. Steps that move
    // on to a new year are not judged.
    if (const auto verdict = LockInItsYear(); verdict != StoryRounds::Verdict::GoesOn)
      return StaticHelper::LockedAction(verdict == StoryRounds::Verdict::TooLong);
    RunPlotEvent(*current_);
  } else {
    ContentIndexAdd();
  }
}

bool PlotManager::IsYearDrawnOut() const {
  return IsInEvent() && !plotError_ && !CurrentLife().HasEnded() &&
         rounds_.StepsIn(contentIndex_) >= cfg::kMostStepsAtPaceInAYear;
}

StoryRounds::Verdict PlotManager::LockInItsYear() {
  // What the story reads, which the years on screen are no part of. A share still kept as the text it was read as is
  // one no participant writes, so it never changes, and it may be large.
  const GlobalStorageSaveData life = GameStorageSystem::Peek();
  JsonValue::Object state;
  if (life.Fields().IsObject()) {
    for (const JsonValue::Member& share : life.Fields().AsObject()) {
      if (share.key != "ShownYears" && !share.value.IsVerbatim()) state.push_back(share);
    }
  }
  // Reading the flag also clears it, so each step sees only the draws made since the one before.
  // The use of current_ below relies on GetNextPlot having checked IsInEvent.
  const bool drewSince = std::exchange(effectsDrew_, false);
  const auto verdict =
      rounds_.Step(contentIndex_, JsonValue(std::move(state)).Dump(), cfg::LeastChanceOf(*current_), drewSince);
  if (verdict == StoryRounds::Verdict::CameRound) {
    Log::Warning(
        "The story of year {} has come round to plot {} as it stood before, with no way out left untried; "
        "the life ends there",
        contentIndex_, current_->ID);
  } else if (verdict == StoryRounds::Verdict::TooLong) {
    Log::Warning("The story of year {} has gone on longer than a year holds, to plot {}; the life ends there",
                 contentIndex_, current_->ID);
  }
  return verdict;
}

// The order matters: the year is added, then the age is tested, and only a life that survives gets
// its money and a new plot. Without a current period there is no age limit.
void PlotManager::ContentIndexAdd() {
  GlobalUserData& life = CurrentLife();
  if (life.HasEnded()) return;
  AddContentIndex(1);
  const cfg::PeriodDefine* period = life.PromotionCtrl.CurPeriodDefine();
  // The last year itself may be lived: with a Life of 80, a LifeCurr of 80 goes on and 81 dies.
  if (period && period->Life < life.LifeCurr()) return StaticHelper::DeadAction(true);
  life.AddStone(life.CalcSeasonAddMoney(PlotType));
  FilterAllCondition();
}

void PlotManager::AddContentIndex(int add) {
  SetContentIndex(SaturatingAdd(contentIndex_, add));
}

// The life's age follows the year, but it is written only when the index really changes.
void PlotManager::SetContentIndex(int index) {
  if (std::exchange(contentIndex_, index) != index) CurrentLife().SetLifeCurr(index);
}

const PlotDefine* PlotManager::FilterAllCondition() {
  SetCurPlotDefine(picker_.Pick(contentIndex_, filterLog));
  return current_;
}

// Returns the current plot and not the one looked up. They differ once the life has ended, since
// the jump is then ignored and the old plot stays.
const PlotDefine* PlotManager::GetPlotDefineByID(int id) {
  const PlotDefine* plot = Plot().GetOrDefault(id);
  if (!plot) filterLog.SetPlotFilterInfo("无法找到剧情", fmt::format("ID:{}", id));
  SetCurPlotDefine(plot);
  return current_;
}

void PlotManager::CallBackDrawCardSuccEvent(int id, std::string boughtName) {
  // The name must be in place before the jump, which tells the listeners of the new plot at once.
  ParaStr = std::move(boughtName);
  GetPlotDefineByID(id);
}

std::vector<int> PlotManager::KeptOffers(const std::function<std::vector<int>()>& draw) {
  const int plotId = current_ ? current_->ID : 0;
  // Offers belong to a plot id, and 0 stands for no owner. Without a current plot each call
  // therefore draws anew and keeps nothing. An empty draw is kept like any other, as only the
  // owner's id is compared.
  if (plotId == 0) return draw();
  if (offersPlotId_ != plotId) {
    ReplaceOffers(draw());
  }
  return offers_;
}

void PlotManager::ReplaceOffers(std::vector<int> offers) {
  offersPlotId_ = current_ ? current_->ID : 0;
  offers_ = std::move(offers);
}

void PlotManager::SetCurPlotDefine(const PlotDefine* plot) {
  if (CurrentLife().HasEnded()) return;
  if (!plot) plotError_ = true;
  // Offers outlive a jump only if it leads back to the plot that drew them.
  if (!plot || plot->ID != offersPlotId_) {
    offersPlotId_ = 0;
    offers_.clear();
  }
  // A jump from a plot to itself ends here: the listeners hear nothing, and an open choice stays
  // marked. The new plot is stored before the event fires, so listeners that ask for the current
  // plot already get it.
  if (std::exchange(current_, plot) == plot) return;
  isChoiceAsked_ = false;
  PlotChangeEvent.Trigger(plot);
}

const PlotDefine* PlotManager::GetPlotCfgByID(int index) const {
  return story_->FindBy(&PlotDefine::Index, index);
}

void PlotManager::AddListPlotAppear(int id) {
  // The set answers lookups and the list keeps the order. Adding to the list only when the set
  // took the id keeps the two equal and free of duplicates.
  if (appeared_.insert(id).second) listPlotAppear_.push_back(id);
}

bool PlotManager::IsHavePlotAppear(std::span<const int> ids) const {
  return std::ranges::any_of(ids, [this](int id) { return IsHavePlotAppear(id); });
}

bool PlotManager::IsHavePlotsAppear(std::span<const int> ids) const {
  // An empty list is true here, while the "any" form above is false for it.
  return std::ranges::all_of(ids, [this](int id) { return IsHavePlotAppear(id); });
}

void PlotManager::AddCountFilter(std::span<const cfg::Plot::CountFilter> increments) {
  // Increments for the same key add up, and a sum stops at the limits of int. A counter at 2 that
  // gets 3 and then -1 ends at 4.
  for (const auto& [key, value] : increments) counters_[key] = SaturatingAdd(GetCountFilter(key), value);
}

}  // namespace Game
