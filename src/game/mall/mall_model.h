// Everything that the mall remembers. Each operation that changes it also saves, unless it says otherwise.
#pragma once

#include <span>

#include "game/mall/mall_events.h"
#include "game/mall/mall_item_data.h"
#include "game/mall/mall_mode_data.h"
#include "game/mall/vip_pass.h"
#include "storage/saved_model.h"

namespace Game {

class MallModel : public SavedModel<MallModeData> {
 public:
  static constexpr int kGiftPopupsPerDay = 3;

  MallModel() : SavedModel("MallModel") {}

  // --- Cards and passes

  bool MonthPrivilege() const;
  bool NewVIPStatus(int pass) const;
  // The sum of one benefit over the rows of the active passes.
  int SumOfActivePasses(int cfg::Mall::CardMallCfg::* benefit) const;
  // Local calendar days left, today included; 0 or less once it has ended.
  int GetMonthPrivilegeDay() const;
  int GetWeeklyVIPDay() const;
  int GetNewMonthlyVIPDay() const;
  int GetSeasonalVIPDay() const;
  // By pass number: whether it is active and today's reward still waits.
  OrderedMap<int, bool> CheckIfGetDailyReward() const;
  void SetDailyRewardStatus(int pass);
  // Starts the pass today, or adds its days to one that is running. It does not save.
  void ExtendPass(int pass);

  // --- Ad boxes

  OrderedMap<cfg::ADBoxType, int>& GetSafeBoxWatchAdLeftNumDict() { return BoxWatchAdLeftNumDict; }
  int GetBoxADLeftNum(cfg::ADBoxType type) const { return BoxWatchAdLeftNumDict.GetOr(type); }
  const OrderedMap<cfg::ADBoxType, bool>& GetDailyFreeBoxDict() const { return DailyFreeBoxDict; }
  void SetDailyFreeBoxDict(cfg::ADBoxType type, bool isTaken);
  // Today's extra openings for a pass that is being bought and is not active yet.
  void IncreaseAdBoxTimes(const std::string& packageId);
  // The openings that the active passes add every day.
  int WatchAdExtraTimes(cfg::ADBoxType type) const;
  // Refills the openings once midnight has passed. A screen calls it before it shows them.
  void UpdateBoxAdInfo();
  static std::span<const cfg::AdBox::BoxRewardCfg> GetBoxRewardCfgListByType(cfg::ADBoxType type);

  // --- Stores. Any kind but the three stores reads as 0 and changes nothing.

  // Null for a kind that is no store.
  BoughtCounts* StoreDict(MallType mallType);
  const BoughtCounts* StoreDict(MallType mallType) const;
  int GetDictByIdToValue(const std::string& id, MallType mallType) const;
  int GetLimitedMallDictByIdToValue(const std::string& id) const { return LimitedMallDict.GetOr(id); }
  // Counts one purchase.
  void SetDictByIdToValue(const std::string& id, MallType mallType);
  double GetRefreshTime(MallType mallType) const;
  void SetRefreshTime(MallType mallType, double time);

  // --- Recharge packs, gifts and bundles. An id that the record does not hold changes nothing.

  // Times bought; -1 for a package that is no recharge pack.
  int GetRechargeDictByPackageId(const std::string& packageId) const;
  void SetRechargeDict(const std::string& packageId);
  bool HasOverFlowGiftOnSale() const;
  void SetOverFlowGiftStatus(const std::string& id, bool isBought);
  void SetItemBundleStatus(const std::string& id, bool isBought);
  const BoughtFlags& GetSkipAdBundleDict() const { return SkipAdBundleDict; }
  void SetSkipAdBundleDict(const std::string& id, bool isBought);
  void RemoveNewGiftListBy(std::string id);
  // Whether the gift pop-up has to stay shut. If not, the call counts as one of the day's showings.
  bool CheckIfReachLimit();

  // --- The level pass

  bool GetUpgradeRewardStats() const { return IsPurchaseUpgradeReward; }
  void SetUpgradeRewardPurchaseStatus(bool isBought);
  void SetUpgradeRewardDict(int level, bool isClaimed, bool isExtra);

 private:
  void OnInit() override;
  void AfterLoadData() override;
  void SeedBoxes();
  void SeedPackages();
  // Goes by the UTC day, and runs at start-up only.
  void DailyReset();

  static void InitAdBoxTotalWeight();
  void SetSafeBoxWatchAdLeftNumDict(int bonusTimes, cfg::ADBoxType defaultType);
  void ReSetBoxWatchAdLeftNumDict();
  void SetBoxAdResetTime(double now);
};

}  // namespace Game
