/*
 * Loads the mall's record, fills in what the config tables have gained, and gives access to
 * stores, packs, gifts, bundles and the level pass. Loading runs in a fixed order: time stamps are
 * vetted, boxes and packages are seeded, the daily reset is applied, and one save closes it. Later
 * setters look up an entry of the saved maps, change it, save, and in some cases announce the
 * change on the event bus.
 */
#include "game/mall/mall_model.h"

#include "config/config_manager.h"
#include "game/mall/rules/midnight.h"
#include "game/progression/red_dots/red_dot_events.h"

namespace Game {
namespace {

// Ties a store kind to its members of the record, so that the accessors need no switch of their
// own.
struct StoreFields {
  MallType type;
  BoughtCounts MallModeData::* bought;
  double MallModeData::* refreshTime;
};

constexpr StoreFields kStores[] = {
    {MallType::CollectMall, &MallModeData::CollectMallDict, &MallModeData::CollectMallRefreshTime},
    {MallType::LingYuMall, &MallModeData::LingYuMallDict, &MallModeData::LingYuMallRefreshTime},
    {MallType::LimitedMall, &MallModeData::LimitedMallDict, &MallModeData::LimitedMallRefreshTime},
};

// Null for a kind without a row in kStores; callers turn that into 0 or into no change.
const StoreFields* FieldsOf(MallType type) {
  const auto* found = std::ranges::find(kStores, type, &StoreFields::type);
  return found == std::end(kStores) ? nullptr : found;
}

// Answers whether the key exists, not whether its value changed. Writing the same value again
// therefore still counts as a success.
template <class Key>
bool SetIfPresent(OrderedMap<Key, bool>& flags, const Key& key, bool value) {
  bool* flag = flags.TryGet(key);
  if (flag) *flag = value;
  return flag != nullptr;
}

}  // namespace

// --- Loading

void MallModel::OnInit() {
  LoadData();
  InitAdBoxTotalWeight();
}

void MallModel::AfterLoadData() {
  // The stamps are vetted before anything reads them, because the steps below take a 0 to mean
  // that no time was set.
  for (std::int64_t* stamp : {&BoxLastWatchAdTime, &BoxAdResetTime, &MonthTodayWatchAdAdTime}) {
    TimeUtil::ForgetUndated(*stamp);
  }
  for (double* stamp :
       {&MonthPrivilegeEndTime, &CollectMallRefreshTime, &LingYuMallRefreshTime, &LimitedMallRefreshTime,
        &LastRefreshTime, &WeeklyVIPEndTime, &NewMonthlyVIPEndTime, &SeasonalVIPEndTime}) {
    TimeUtil::ForgetUndated(*stamp);
  }
  for (const StoreFields& store : kStores) {
    if (this->*store.refreshTime == 0) this->*store.refreshTime = LocalMidnight(TimeUtil::CurrentUnixTime());
  }
  SeedBoxes();
  SeedPackages();
  DailyReset();
  SaveData();
}

void MallModel::SeedPackages() {
  const cfg::Tables& tables = ConfigManager::Tables();
  // Filled only once in the life of a save. A pack added to the table later is not in the map, so
  // GetRechargeDictByPackageId reports -1 for it.
  if (!RechargeDict) {
    RechargeDict.emplace();
    for (const auto& row : tables.Recharge) RechargeDict->try_emplace(row.ID, 0);
  }
  for (const auto& row : tables.OverflowGift) {
    // The insertion succeeds only for a gift that the record has never held, so a gift the player
    // has already looked at does not become new again at the next start.
    if (OverFlowGiftStatusDict.try_emplace(row.ID, false).second) NewGiftList.push_back(row.ID);
  }
  // The skip-ad bundles are on sale again at every start.
  SkipAdBundleDict.clear();
  for (const auto& row : tables.SkipAdBundle) SkipAdBundleDict[row.ID] = false;
  // Existing entries keep their flags; only rows new to the table start as not bought or not
  // claimed.
  for (const auto& row : tables.ItemBundle) ItemBundleStatusDict.try_emplace(row.ID, false);
  for (const auto& row : tables.UpgradeRewardContent) {
    UpgradeRewardBasicDict.try_emplace(row.Level, false);
    UpgradeRewardExtraDict.try_emplace(row.Level, false);
  }
}

void MallModel::DailyReset() {
  // Nothing is reset on the same day or when the clock has gone back. This does not save, as
  // AfterLoadData does so right after it.
  if (TimeUtil::TurnUtcDay(LastRefreshTime, TimeUtil::CurrentUnixTime()) != TimeUtil::DayTurn::Later) return;
  BundleShowCount = 0;
  IsGetWeeklyVIPReward = IsGetNewMonthlyVIPReward = IsGetSeasonalVIPReward = IsGetNewPermanentVIPReward = false;
  for (auto& [type, isTaken] : DailyFreeBoxDict) isTaken = false;
}

// --- Stores

const BoughtCounts* MallModel::StoreDict(MallType mallType) const {
  const StoreFields* store = FieldsOf(mallType);
  return store ? &(this->*store->bought) : nullptr;
}

BoughtCounts* MallModel::StoreDict(MallType mallType) {
  // The cast only takes off the const that as_const put on; this overload is called on a model
  // that may be changed.
  return const_cast<BoughtCounts*>(std::as_const(*this).StoreDict(mallType));
}

int MallModel::GetDictByIdToValue(const std::string& id, MallType mallType) const {
  const BoughtCounts* bought = StoreDict(mallType);
  return bought ? bought->GetOr(id) : 0;
}

void MallModel::SetDictByIdToValue(const std::string& id, MallType mallType) {
  // Writing adds a missing id, and the keys are the goods on sale, so the id should be one that
  // the store lists. The count stops at the largest int instead of wrapping.
  if (BoughtCounts* bought = StoreDict(mallType)) (*bought)[id] = SaturatingAdd(bought->GetOr(id), 1);
  SaveData();
}

double MallModel::GetRefreshTime(MallType mallType) const {
  const StoreFields* store = FieldsOf(mallType);
  return store ? this->*store->refreshTime : 0;
}

void MallModel::SetRefreshTime(MallType mallType, double time) {
  if (const StoreFields* store = FieldsOf(mallType)) this->*store->refreshTime = time;
  SaveData();
}

// --- Recharge packs, gifts and bundles

int MallModel::GetRechargeDictByPackageId(const std::string& packageId) const {
  // The map has to exist here, which holds once SeedPackages has run during loading.
  return RechargeDict->GetOr(packageId, -1);
}

void MallModel::SetRechargeDict(const std::string& packageId) {
  if (int* count = RechargeDict->TryGet(packageId)) *count = SaturatingAdd(*count, 1);
  SaveData();
}

bool MallModel::HasOverFlowGiftOnSale() const {
  // Goes by the table rows, so a flag left over from a gift that is no longer in the table has no
  // influence.
  return std::ranges::any_of(ConfigManager::Tables().OverflowGift,
                             [this](const auto& row) { return !OverFlowGiftStatusDict.GetOr(row.ID); });
}

void MallModel::SetOverFlowGiftStatus(const std::string& id, bool isBought) {
  if (!SetIfPresent(OverFlowGiftStatusDict, id, isBought)) return;
  SaveData();
  SendEvent<RefreshOverFlowGiftEvent>();
}

void MallModel::SetItemBundleStatus(const std::string& id, bool isBought) {
  if (!SetIfPresent(ItemBundleStatusDict, id, isBought)) return;
  SaveData();
  SendEvent<RefreshItemBundleEvent>();
}

void MallModel::SetSkipAdBundleDict(const std::string& id, bool isBought) {
  SetIfPresent(SkipAdBundleDict, id, isBought);
  SaveData();
}

// The id is taken by value: a reference to an element of NewGiftList would change under the erase
// and then be used for the lookup. Both events go out even if the gift was not in the list.
void MallModel::RemoveNewGiftListBy(std::string id) {
  if (std::erase(NewGiftList, id) > 0) SaveData();
  const auto& gifts = ConfigManager::Tables().OverflowGift;
  const auto* gift = gifts.GetOrDefault(id);
  SendEvent<ActivityGiftEvent>();
  // The distance from the first row is the gift's position in the table: the third row gives 2, an
  // unknown id gives -1.
  SendEvent(GiftDirectionEvent{gift ? static_cast<int>(gift - gifts.begin()) : -1});
}

bool MallModel::CheckIfReachLimit() {
  Log::Info("次数: {}", BundleShowCount);
  // With a limit of 3, the calls that find 0, 1 and 2 may show the pop-up and leave 1, 2 and 3;
  // the next is refused. A refused call is not counted.
  if (!HasOverFlowGiftOnSale() || BundleShowCount >= kGiftPopupsPerDay) return true;
  ++BundleShowCount;
  SaveData();
  return false;
}

// --- The level pass

void MallModel::SetUpgradeRewardPurchaseStatus(bool isBought) {
  IsPurchaseUpgradeReward = isBought;
  SaveData();
}

void MallModel::SetUpgradeRewardDict(int level, bool isClaimed, bool isExtra) {
  SetIfPresent(isExtra ? UpgradeRewardExtraDict : UpgradeRewardBasicDict, level, isClaimed);
  SaveData();
}

}  // namespace Game
