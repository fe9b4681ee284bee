// How often each ad box may still be opened today.
#include "config/config_manager.h"
#include "game/mall/mall_model.h"
#include "game/mall/rules/midnight.h"

namespace Game {
namespace {

using cfg::ADBoxType;
using cfg::Mall::CardMallCfg;

// A change of time zone moves midnight without making a new day.
constexpr int kShortestDaySeconds = 43200;

}  // namespace

// The span points into the config tables and copies nothing. A type without a table yields an
// empty one, so its total weight stays 0.
std::span<const cfg::AdBox::BoxRewardCfg> MallModel::GetBoxRewardCfgListByType(ADBoxType type) {
  const cfg::Tables& tables = ConfigManager::Tables();
  switch (type) {
    case ADBoxType::LingYu:
      return tables.LingYuBoxReward.DataList;
    case ADBoxType::Universal:
      return tables.UniversalReward.DataList;
    case ADBoxType::Weapon:
      return tables.WeaponReward.DataList;
    case ADBoxType::Gift:
      return tables.GiftReward.DataList;
    case ADBoxType::Danyao:
      return tables.DanyaoReward.DataList;
    case ADBoxType::QiXingGong:
      return tables.QiXingGongReward.DataList;
    case ADBoxType::PartnerRelic:
      return tables.PartnerRelicReward.DataList;
  }
  return {};
}

void MallModel::InitAdBoxTotalWeight() {
  for (const auto& box : ConfigManager::Tables().AdBoxSetting) {
    // The total is kept in the shared table row, so it starts from 0 each time; otherwise a second
    // run would add the same weights again. Weights of 10, 20 and 70 give 100.
    box.TotalWeight = 0;
    for (const auto& reward : GetBoxRewardCfgListByType(box.Type)) {
      box.TotalWeight = SaturatingAdd(box.TotalWeight, reward.Weight);
    }
  }
}

// An opening that lies ahead, in a save written before the game kept its time, counts as made now, so the cooldown is
// never longer than a full one.
void MallModel::SeedBoxes() {
  // Only sets the next refill time. The openings themselves are filled below, and only if the
  // record has none.
  if (BoxAdResetTime == 0) SetBoxAdResetTime(TimeUtil::CurrentUnixTime());
  double lastOpening = static_cast<double>(BoxLastWatchAdTime);
  if (TimeUtil::BringBack(lastOpening, std::trunc(TimeUtil::CurrentUnixTime())))
    BoxLastWatchAdTime = Saturate<std::int64_t>(lastOpening);
  if (BoxWatchAdLeftNumDict.empty()) ReSetBoxWatchAdLeftNumDict();
  for (const auto& box : ConfigManager::Tables().AdBoxSetting) {
    // Covers boxes added to the table after the save was made. They start with the plain daily
    // count; the extra openings of active passes come with the next refill.
    BoxWatchAdLeftNumDict.try_emplace(box.Type, box.DayWatchTimes);
    DailyFreeBoxDict.try_emplace(box.Type, false);
  }
}

void MallModel::SetDailyFreeBoxDict(ADBoxType type, bool isTaken) {
  DailyFreeBoxDict[type] = isTaken;
  SaveData();
}

void MallModel::UpdateBoxAdInfo() {
  // Without a reset time there is no midnight to compare with; SeedBoxes sets one during loading.
  if (BoxAdResetTime <= 0) return;
  const std::int64_t previous = BoxAdResetTime;
  double resetTime = static_cast<double>(previous);
  const TimeUtil::DayTurn turn = TimeUtil::TurnDayAtMidnight(resetTime, BoxAdResetDay, TimeUtil::CurrentUnixTime());
  if (turn == TimeUtil::DayTurn::Same) return;
  BoxAdResetTime = Saturate<std::int64_t>(resetTime);
  // A new day moves the reset time by about 86400 seconds and refills the openings. A change of
  // time zone by 8 hours moves it by 28800, which is below the threshold: the new midnight is
  // stored, but nothing is refilled.
  if (turn == TimeUtil::DayTurn::Later && BoxAdResetTime - previous > kShortestDaySeconds) {
    ReSetBoxWatchAdLeftNumDict();
  }
  SaveData();
}

// Time and day describe the same refill and are set together, since UpdateBoxAdInfo compares both
// with the clock.
void MallModel::SetBoxAdResetTime(double now) {
  BoxAdResetTime = Saturate<std::int64_t>(LocalMidnight(now, 1));
  BoxAdResetDay = TimeUtil::LocalDay(now);
}

void MallModel::ReSetBoxWatchAdLeftNumDict() {
  for (const auto& box : ConfigManager::Tables().AdBoxSetting) {
    // Overwrites what was left, so unused openings do not carry over: 3 a day and 2 from passes
    // give 5, whether 0 or 4 remained.
    BoxWatchAdLeftNumDict[box.Type] = SaturatingAdd(box.DayWatchTimes, WatchAdExtraTimes(box.Type));
  }
}

int MallModel::WatchAdExtraTimes(ADBoxType type) const {
  if (type == ADBoxType::QiXingGong) return 0;
  // With the seasonal pass active, this box takes that pass's own count in place of the sum;
  // without it, the box falls through to the sum like the others.
  if (type == ADBoxType::PartnerRelic && NewVIPStatus(VipPass::Seasonal)) {
    return VipPass::Row(VipPass::Seasonal).AddPartnerRelicCount;
  }
  return SumOfActivePasses(&CardMallCfg::AddTreasureBoxCount);
}

// Has to run before ExtendPass makes the pass active, or the early return grants nothing. Renewing
// a running pass adds nothing, because the daily refill already includes its openings.
void MallModel::IncreaseAdBoxTimes(const std::string& packageId) {
  const std::optional<int> pass = VipPass::OfPackage(packageId);
  if (!pass || NewVIPStatus(*pass)) return;
  const CardMallCfg& row = VipPass::Row(*pass);
  SetSafeBoxWatchAdLeftNumDict(row.AddTreasureBoxCount, ADBoxType::LingYu);
  if (*pass == VipPass::Seasonal) SetSafeBoxWatchAdLeftNumDict(row.AddPartnerRelicCount, ADBoxType::PartnerRelic);
}

// The boxes of the mystery page always gain, and with them the box that is named.
void MallModel::SetSafeBoxWatchAdLeftNumDict(int bonusTimes, ADBoxType defaultType) {
  for (const auto& box : ConfigManager::Tables().AdBoxSetting) {
    if (box.ViewType != cfg::ADBoxViewType::ShenMiType && box.Type != defaultType) continue;
    // Adds to what is left today and, unlike the refill, does not replace it. The bonus is gone at
    // the next refill, which counts the pass through WatchAdExtraTimes.
    BoxWatchAdLeftNumDict[box.Type] = SaturatingAdd(GetBoxADLeftNum(box.Type), bonusTimes);
  }
  SaveData();
}

}  // namespace Game
