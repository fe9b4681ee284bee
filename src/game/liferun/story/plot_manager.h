// The story of a life. Each step either runs the event of the current plot, which leads to another by a jump, or lives
// one more year and picks its plot. Dungeons are side stories with a plot table of their own.
//
// Its operations are in plot_manager.cpp (life and steps), _effects.cpp, _dungeons.cpp and _snapshot.cpp.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <unordered_set>

#include "config/core/plot_rule.h"
#include "config/table.h"
#include "engine/core/global.h"
#include "framework/events/event_field.h"
#include "game/liferun/dungeon/fuben_ctrl.h"
#include "game/liferun/run_events.h"
#include "game/liferun/story/plot_filter_log.h"
#include "game/liferun/story/plot_picker.h"
#include "game/liferun/story/story_rounds.h"
#include "game/state/life/run_mode.h"
#include "storage/game_storage_system.h"

namespace Game {

using cfg::Plot::PlotDefine;
struct StoryChoice;

class PlotManager final : public IStorageOperation {
 public:
  using Table = cfg::Table<PlotDefine, int>;

  static PlotManager& Instance() { return Global<PlotManager>(); }
  PlotManager();

  // Once, at start-up: puts the labels into the texts of the plot tables.
  static void MakeFullPlot();
  // Before a new life. The mode and the big plot stay as they were chosen.
  void ResetValue();
  // When the run screen is shown: takes up the mode's tables, and shows a continued life's plot again.
  void Init();

  // --- Steps. Once the life has ended, steps, jumps and dungeon entries are ignored.

  // The current plot; the year's is picked if there is none.
  const PlotDefine* GetBeginPlot();
  // Does nothing while a choice or a shop awaits the player. Ends the life when the year's story has come round to
  // where it stood, with nothing changed (StoryRounds).
  void GetNextPlot();
  void ContentIndexAdd();
  void AddContentIndex(int add);
  const PlotDefine* FilterAllCondition();
  // Jumps within the active table. An id that it lacks is a plot error.
  const PlotDefine* GetPlotDefineByID(int id);

  // The plot's choice is put to the player. Until an option is taken, a continued life asks it again.
  void AskChoice() { isChoiceAsked_ = true; }

  // The answers of the choice, the shop and the battle.
  void CallBackSelectEvent(int id) {
    isChoiceAsked_ = false;
    GetPlotDefineByID(id);
  }
  void CallBackDrawCardSuccEvent(int id, std::string boughtName);
  void CallBackDrawCardGiveupEvent(int id) { GetPlotDefineByID(id); }
  void CallBackBattle(int id) { GetPlotDefineByID(id); }

  // What the current plot's shop or random choice offers. It is drawn once and kept in the snapshot, so that leaving
  // the game and coming back shows the same offers instead of drawing new ones.
  std::vector<int> KeptOffers(const std::function<std::vector<int>()>& draw);
  // After the player paid for a new set.
  void ReplaceOffers(std::vector<int> offers);

  int ContentIndex() const { return contentIndex_; }
  const PlotDefine* CurPlotDefine() const { return current_; }
  bool IsInEvent() const { return current_ && current_->IsHaveEvent; }
  // The year has run more events than any year of the story runs, and its next step is another of them.
  bool IsYearDrawnOut() const;
  // No plot was found; the next step ends the life.
  bool PlotError() const { return plotError_; }
  // The story's table, or the dungeons' while one runs.
  const Table& Plot() const { return IsInFuBen() ? *fubenPlots_ : *story_; }
  // The story's first row of that year, or null.
  const PlotDefine* GetPlotCfgByID(int index) const;

  // --- What this life has seen and counted

  void AddListPlotAppear(int id);
  bool IsHavePlotAppear(int id) const { return appeared_.contains(id); }
  // Whether any, or all, of them were shown.
  bool IsHavePlotAppear(std::span<const int> ids) const;
  bool IsHavePlotsAppear(std::span<const int> ids) const;
  void AddCountFilter(std::span<const cfg::Plot::CountFilter> increments);
  int GetCountFilter(const std::string& key) const { return counters_.GetOr(key); }

  // --- Effects

  // For every plot that is shown, before its text is: records it, applies its effects and sums them up in Content[1].
  void DoPlotEffect(const PlotDefine* plot);
  void DoEffect(std::span<const int> effectIds);
  // Adds the piece of an effect that drew its amount. Once there is one, the fixed effects' pieces are left out.
  void PlotEffectAddStr(std::string_view piece);
  // Adds the piece of an effect whose amount the row sets, as the life got it (talents included).
  void PlotEffectAddFixedStr(std::string_view piece);
  static std::string PlotEffectStoneToStr(int amount);
  static std::string PlotEffectAttrToStr(std::span<const cfg::Role::AddAttr> changes);

  // --- Dungeons

  bool IsInFuBen() const { return curFuType_ != cfg::FubenType::NU; }
  cfg::FubenType CurFuType() const { return curFuType_; }
  int CurFunbenID() const { return curFunbenID_; }
  const std::vector<int>& HasPassFubens() const { return hasPassFubens_; }
  void UpdateFubenStatus();
  // An id above 0 when a dungeon of the type can be entered now.
  int CheckIsCanEnterFuben(cfg::FubenType type) const;
  // Its first plot, or null when it cannot be entered.
  const PlotDefine* EnterFunben(cfg::FubenType type);
  void PassFunben(bool isPass);
  FuBenStatus GetFuBenStatusByType(cfg::FubenType type) const;
  const cfg::FubenDefine* GetNextChallengeFuben(cfg::FubenType type) const;
  void RegisterStateChange(cfg::FubenType type, Action<FuBenStatus> listener);
  void UnRegisterStateChange(cfg::FubenType type, const Action<FuBenStatus>& listener);

  void CheckData(const GlobalStorageSaveData& save) const override;
  void UseData(const GlobalStorageSaveData& save) override;
  void MakeData(GlobalStorageSaveData& save) override;
  bool CanSave() const override { return !plotError_; }

  // A year as the run screen showed it.
  struct ShownYear {
    int id = 0;
    std::string param;       // what stood for "{0}"
    std::string secondLine;  // the summary under the text
    bool isInFuben = false;
  };
  // As many as the run screen's list holds.
  static constexpr size_t kYearsKept = 10;
  // The years shown before the plot on screen, oldest first. A continued life shows them again.
  std::span<const ShownYear> EarlierYears() const;
  // Its row, from the story or the dungeons' table of the life; null when the table has no such row.
  const PlotDefine* RowOf(const ShownYear& year) const;

  // Set by the screens that start a life.
  PLOTTYPE PlotType = PLOTTYPE::PlotType1;
  int SelectBigPlotID = -1;
  int SelectBigPlotDiff = -1;  // from 1

  // With null for a plot error.
  EventField<const PlotDefine*> PlotChangeEvent;
  // What stands for "{0}" in the text being shown. The run screen empties it afterwards.
  std::string ParaStr;
  // The age at which the immortal reaches each stage, by stage id.
  OrderedMap<int, int> PetUpDict;
  // The years of the first and the last ending of a DovOrozOvo story.
  int SmallestIndex = 0;
  int BiggestIndex = 0;
  PlotFilterLog filterLog;

 private:
  // What a continued life has yet to show again.
  struct RestoredPlot {
    int id = 0;
    std::string secondLine;
  };

  StoryChoice Choice() const;
  // The story a life of the mode is played in, at the difficulties it was begun with.
  static StoryChoice ChoiceOf(PLOTTYPE plotType, GameDifficult mainDifficulty, int bigPlotId, int bigPlotDifficulty,
                              int chapterDifficulty);
  StoryRounds::Verdict LockInItsYear();
  void SetContentIndex(int index);
  void SetCurPlotDefine(const PlotDefine* plot);
  void FindEndings();
  void DoPlotEffectText(const PlotDefine& plot);
  void RememberShown(const PlotDefine& plot);
  FuBenCtrl* FindFuBen(cfg::FubenType type) const;
  void UpdateFubenDifficult(const StoryChoice& choice);
  void RecoverFuBenStatus();
  void LockAllButRunningFuBen();
  void ResetFuben();

  const Table* story_;
  const Table* fubenPlots_;
  PlotPicker picker_;
  StoryRounds rounds_;
  bool effectsDrew_ = false;  // a plot's effects drew on chance since the last step of the story was looked at

  int contentIndex_ = 0;
  const PlotDefine* current_ = nullptr;
  bool plotError_ = false;
  std::vector<int> listPlotAppear_;  // in the order first shown
  std::unordered_set<int> appeared_;
  OrderedMap<std::string, int> counters_;
  std::string summary_;
  std::string fixedSummary_;
  std::string shownParaStr_;
  bool isContinued_ = false;
  std::optional<RestoredPlot> restored_;
  bool isChoiceAsked_ = false;  // the current plot's choice awaits an answer
  int offersPlotId_ = 0;        // the plot that drew offers_
  std::vector<int> offers_;
  std::vector<ShownYear> shownYears_;  // the plot on screen last

  std::vector<int> hasPassFubens_;
  OrderedMap<cfg::FubenType, std::unique_ptr<FuBenCtrl>> fuBens_;
  const cfg::Table<cfg::FubenDefine, int>* fubenDefines_ = nullptr;
  cfg::FubenType curFuType_ = cfg::FubenType::NU;
  int curFunbenID_ = 0;
};

}  // namespace Game
