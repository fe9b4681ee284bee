// The rules of the chapter mode: entering a story, its records, and the treasures that a day's clears open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/core/plot.h"
#include "framework/architecture/architecture.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"

namespace Game {

enum class DovOrozOvoRewardStatus { None, CanGet, HasGet };

struct DovOrozOvoTreasureGridItem {
  std::string TreasureTitle;
  int MaxRewardLevel = 0;  // the difficulty whose reward it pays; 0 for none
  int TreasureId = 0;
  DovOrozOvoRewardStatus Status = DovOrozOvoRewardStatus::None;
};

// A treasure's status changed.
struct DovOrozOvoTreasureEvent {};
// The treasure screen is closing.
struct DovOrozOvoStageEvent {};

class DovOrozOvoSystem : public AbstractSystem {
 public:
  // Leaves for the start of a life, or says that the stamina is short. The life pays it once it really begins.
  void OnEntryButtonClick(int difficulty);
  // The stamina that a life of that difficulty costs.
  static int CostOf(int difficulty);
  // Seconds until the daily values start again.
  double GetNewRefreshTime() const;

  // --- Treasures
  // Today's clears, as far as they count.
  int GetCurrentStatus() const;
  // The highest difficulty whose reward may be paid today; 0 until enough are cleared.
  int RewardStatus() const;
  std::vector<DovOrozOvoTreasureGridItem> GetTreasureInfo() const;
  // Whether one waits.
  bool GetTreasureStatus() const;
  // Pays the treasure of that difficulty if it waits; doubled with `hasWatchAd`.
  void GetReward(int rewardLevel, bool hasWatchAd);
  void WatchAdGetReward(int rewardLevel, bool hasWatchAd);

  // --- Chapters
  // Records the chapter that the plot's label names, as in "章三：title", however the life ended.
  void NewBestRecord(int difficulty, const cfg::Plot::PlotDefine& currentPlotDefine);
  // 0 for a text that is no chapter's numeral.
  static int ChineseNumToInt(std::string_view numeral);
  // "无" for 0, "章三" for 3.
  static std::string IntToChineseNum(int chapter);
  // "本日纪录：章三", "最佳纪录：无"
  static std::string ChangeTextColor(bool isDaily, int record);

 private:
  void OnInit() override;

  DovOrozOvoModel* model_ = nullptr;
};

}  // namespace Game
