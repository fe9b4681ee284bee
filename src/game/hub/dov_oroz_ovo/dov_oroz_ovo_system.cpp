/*
 * Works out what a day's clears open, pays it, and turns plot labels into chapter records. The
 * summed clears must reach a required count; then the highest cleared difficulty becomes a
 * ceiling, and each treasure offers the highest of its difficulties within it. GetReward tests the
 * ceiling and the claim again before it pays. Entering a story only stores the difficulty in the
 * model and begins the side mode.
 */
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"

#include <algorithm>
#include <array>

#include "config/config_manager.h"
#include "engine/format/text.h"
#include "framework/utils/time_util.h"
#include "game/hub/hub_screens.h"
#include "game/hub/side_mode.h"
#include "game/state/bag/item_helper.h"
#include "game/state/user/user_model.h"
#include "platform/sdk_helper.h"
#include "ui/core/toast.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

// The index is the number, so "十二" stands at 12. Both conversions rely on this order, and 14 is
// the highest chapter they know.
constexpr std::array<std::string_view, 15> kNumerals{"零", "一", "二", "三",   "四",   "五",   "六",  "七",
                                                     "八", "九", "十", "十一", "十二", "十三", "十四"};

}  // namespace

void DovOrozOvoSystem::OnInit() {
  model_ = &GetModel<DovOrozOvoModel>();
}

void DovOrozOvoSystem::OnEntryButtonClick(int difficulty) {
  if (GetModel<UserModel>().Power() < CostOf(difficulty)) {
    ShowToast("体力不足");
    return;
  }
  // Stored before the mode begins, so that the start of the life can read it.
  model_->Difficulty = difficulty;
  BeginSideMode(PLOTTYPE::PlotType4);
  CloseView<DovOrozOvoView>();
}

int DovOrozOvoSystem::CostOf(int difficulty) {
  return ConfigManager::Tables().DovOrozOvoDifficulty.Get(difficulty).Cost;
}

double DovOrozOvoSystem::GetNewRefreshTime() const {
  model_->RefreshDict();
  // The midnight that ends the day the values belong to: at 22:00 on that day, 2 hours or 7200
  // seconds remain.
  const DateTime midnight = TimeUtil::ToZeroOfTheDay(model_->LastLoginTime).AddDays(1);
  return TimeUtil::ToUnixTime(midnight) - TimeUtil::CurrentUnixTime();
}

int DovOrozOvoSystem::GetCurrentStatus() const {
  constexpr int kMostClearsCounted = 2;
  model_->RefreshDict();
  int sum = 0;
  // Clears of different difficulties add up: one clear each of two difficulties counts as 2, and
  // so do two clears of one.
  for (const auto& [id, clears] : model_->DifficultyDict) sum = SaturatingAdd(sum, clears);
  return std::min(sum, kMostClearsCounted);
}

int DovOrozOvoSystem::RewardStatus() const {
  if (GetCurrentStatus() < ConfigManager::Constants().DovOrozOvoRequestPassTime) return 0;
  int highest = 0;
  for (const auto& [id, clears] : model_->DifficultyDict) {
    // The count only opens the gate, and the highest id wins: with 2 required, one clear each of 1
    // and 3 gives 3. Ids must therefore rise with the difficulty.
    if (clears > 0) highest = std::max(highest, id);
  }
  return highest;
}

std::vector<DovOrozOvoTreasureGridItem> DovOrozOvoSystem::GetTreasureInfo() const {
  using enum DovOrozOvoRewardStatus;
  const int ceiling = RewardStatus();
  std::vector<DovOrozOvoTreasureGridItem> treasures;
  for (const auto& row : ConfigManager::Tables().DovOrozOvoTreasure) {
    int paid = 0;
    for (const int difficulty : row.DifficultyList) {
      // With difficulties 2, 4 and 6 and a ceiling of 5, this gives 4, even if 4 itself was not
      // cleared today. If none fits it stays 0, and the status becomes None.
      if (difficulty <= ceiling) paid = std::max(paid, difficulty);
    }
    const DovOrozOvoRewardStatus onceOpen = model_->HasGetRewardDict.GetOr(row.TreasureLevel) ? HasGet : CanGet;
    treasures.push_back({.TreasureTitle = row.TreasureName + "：" + row.TreasureDesc,
                         .MaxRewardLevel = paid,
                         .TreasureId = row.TreasureLevel,
                         .Status = paid == 0 ? None : onceOpen});
  }
  // The order on the screen comes from the ids and does not depend on the table's.
  std::ranges::sort(treasures, {}, &DovOrozOvoTreasureGridItem::TreasureId);
  return treasures;
}

bool DovOrozOvoSystem::GetTreasureStatus() const {
  return std::ranges::count(GetTreasureInfo(), DovOrozOvoRewardStatus::CanGet, &DovOrozOvoTreasureGridItem::Status) > 0;
}

void DovOrozOvoSystem::GetReward(int rewardLevel, bool hasWatchAd) {
  // The level passed in is a difficulty; its row names the treasure under which the claim is
  // recorded.
  const auto& row = ConfigManager::Tables().DovOrozOvoDifficulty.Get(rewardLevel);
  // The caller may have read the status before midnight.
  if (rewardLevel <= RewardStatus() && !model_->HasGetRewardDict.GetOr(row.TreasureLevel)) {
    OrderedMap<int, int> items;
    // Entries with the same id are merged: 5 and 3 of one item make 8, or 16 when doubled.
    for (const auto& [id, num] : row.Reward)
      items[id] = SaturatingAdd(items.GetOr(id), SaturatingMul(num, hasWatchAd ? 2 : 1));
    ShowGains({.items = std::move(items)});
    model_->SetHasGetRewardDict(row.TreasureLevel, true);
  }
  // Sent even when nothing was paid, so that a screen with an outdated status redraws.
  SendEvent(DovOrozOvoTreasureEvent{});
}

void DovOrozOvoSystem::WatchAdGetReward(int rewardLevel, bool hasWatchAd) {
  SDKHelper::WatchRewardAd([=, this](bool isWatched) {
    // An advertisement that was not watched pays nothing and sends no event.
    if (isWatched) GetReward(rewardLevel, hasWatchAd);
  });
}

void DovOrozOvoSystem::NewBestRecord(int difficulty, const cfg::Plot::PlotDefine& currentPlotDefine) {
  const std::string& label = currentPlotDefine.Years;
  const size_t colon = label.find("：");
  if (colon == std::string::npos) return;
  // "章三：title" is cut to "章三", loses its "章" and gives 3. An unknown numeral gives 0, which cannot
  // replace a record already held.
  const int chapter = ChineseNumToInt(ReplaceAll(label.substr(0, colon), "章", ""));
  model_->ChangeBestRecord(difficulty, chapter);
  model_->ChangeDailyBestRecord(difficulty, chapter);
}

int DovOrozOvoSystem::ChineseNumToInt(std::string_view numeral) {
  const auto found = std::ranges::find(kNumerals, numeral);
  return found == kNumerals.end() ? 0 : static_cast<int>(found - kNumerals.begin());
}

std::string DovOrozOvoSystem::IntToChineseNum(int chapter) {
  if (chapter == 0) return "无";
  // Numbers outside the table give an empty text: 14 becomes "章十四", but 15 becomes "".
  return chapter > 0 && chapter < std::ssize(kNumerals) ? fmt::format("章{}", kNumerals[chapter]) : "";
}

std::string DovOrozOvoSystem::ChangeTextColor(bool isDaily, int record) {
  return (isDaily ? "本日纪录：" : "最佳纪录：") + IntToChineseNum(record);
}

}  // namespace Game
