// The mall's record in the archive. Times are unix seconds. A stamp kept as a whole number has 64 bits, which an older
// save's 32 load into unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/feature/ad_box.h"
#include "engine/core/ordered_map.h"
#include "game/namespace.h"

namespace Game {

// Times bought, by goods or package id.
using BoughtCounts = OrderedMap<std::string, int>;
using BoughtFlags = OrderedMap<std::string, bool>;

struct MallModeData {
  static constexpr std::string_view kStorageKey = "MallModeData";

  std::int64_t BoxLastWatchAdTime = 0;  // starts the cooldown that all boxes share
  std::int64_t BoxAdResetTime = 0;      // the local midnight at which the openings are refilled
  std::int64_t BoxAdResetDay = 0;       // the account's local date of their last refill, in days since 1970
  OrderedMap<cfg::ADBoxType, int> BoxWatchAdLeftNumDict;
  OrderedMap<cfg::ADBoxType, bool> DailyFreeBoxDict;  // true once taken

  bool IsHasBuyMonthCard = false;
  double MonthPrivilegeEndTime = 0;
  int MonthTodayWatchAdLeftCount = 0;
  std::int64_t MonthTodayWatchAdAdTime = 0;  // the local midnight of the day those waivers were granted
  std::int64_t MonthTodayWatchAdDay = 0;     // that day, in days since 1970; 0 in a save from before it was kept
  bool IsBuyForeverPrivilege = false;

  // The keys of a store's map are the goods on sale.
  double CollectMallRefreshTime = 0;
  BoughtCounts CollectMallDict;
  double LingYuMallRefreshTime = 0;
  BoughtCounts LingYuMallDict;
  double LimitedMallRefreshTime = 0;
  BoughtCounts LimitedMallDict;

  std::optional<BoughtCounts> RechargeDict;  // absent until the first start fixes which packs can be doubled
  BoughtFlags OverFlowGiftStatusDict;
  std::vector<std::string> NewGiftList;  // overflow gifts not looked at yet
  BoughtFlags SkipAdBundleDict;
  BoughtFlags ItemBundleStatusDict;
  int BundleShowCount = 0;
  double LastRefreshTime = 0;  // of the daily reset

  double WeeklyVIPEndTime = 0;
  double NewMonthlyVIPEndTime = 0;
  double SeasonalVIPEndTime = 0;
  bool IsNewPermanentVIP = false;
  bool IsGetWeeklyVIPReward = false;
  bool IsGetNewMonthlyVIPReward = false;
  bool IsGetSeasonalVIPReward = false;
  bool IsGetNewPermanentVIPReward = false;

  // The level pass. Its maps say, by level, whether the reward is claimed.
  bool IsPurchaseUpgradeReward = false;
  OrderedMap<int, bool> UpgradeRewardBasicDict;
  OrderedMap<int, bool> UpgradeRewardExtraDict;

  MORVATH_FIELDS(BoxLastWatchAdTime, BoxAdResetTime, BoxWatchAdLeftNumDict, DailyFreeBoxDict, IsHasBuyMonthCard,
                 MonthPrivilegeEndTime, MonthTodayWatchAdLeftCount, MonthTodayWatchAdAdTime, IsBuyForeverPrivilege,
                 CollectMallRefreshTime, CollectMallDict, LingYuMallRefreshTime, LingYuMallDict, LimitedMallRefreshTime,
                 LimitedMallDict, RechargeDict, OverFlowGiftStatusDict, NewGiftList, SkipAdBundleDict,
                 ItemBundleStatusDict, BundleShowCount, LastRefreshTime, WeeklyVIPEndTime, NewMonthlyVIPEndTime,
                 SeasonalVIPEndTime, IsNewPermanentVIP, IsGetWeeklyVIPReward, IsGetNewMonthlyVIPReward,
                 IsGetSeasonalVIPReward, IsGetNewPermanentVIPReward, IsPurchaseUpgradeReward, UpgradeRewardBasicDict,
                 UpgradeRewardExtraDict, BoxAdResetDay, MonthTodayWatchAdDay)
};

}  // namespace Game
