/*
 * Turns time away into rewards. GetOnHookTime caps the elapsed time, RollIdleMinutes rolls the
 * whole minutes that are still due into the model's CurRewardDict, and PayPool shows that pool and
 * starts a new period. AlreadyGetRewardMinute records how many minutes have been rolled, so
 * rolling again within the same minute adds nothing. Active cards raise the amounts, the drop
 * chance and the cap, and the base figures come from the current floor's row.
 */
#include "game/hub/mystery/mystery_system.h"

#include <algorithm>
#include <map>

#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/hub/hub_screens.h"
#include "game/hub/side_mode.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/mall/mall_system.h"
#include "game/state/bag/item.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"
#include "ui/core/toast.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

using Card = cfg::Mall::MysteryCardMallCfg;

constexpr int kLinYuItemId = 10008;

// 25 per cent on 80 gives 1.25 * 80 = 100.
int RaisedBy(int percent, int amount) {
  return Saturate((static_cast<float>(percent) / 100 + 1) * static_cast<float>(amount));
}

// A chance of 0 never succeeds, since no draw lies below 0.
bool Happens(int percent, RandomGenerator& luck) {
  return luck.Range(0.0F, 100.0F) < static_cast<float>(percent);
}

// Only items of the OutsideBag type whose Type is on the constant list can drop. A quality without
// such an item has no entry.
std::map<cfg::TypeQuality, std::vector<int>> DropsByQuality() {
  std::map<cfg::TypeQuality, std::vector<int>> drops;
  const std::vector<int>& types = ConfigManager::Constants().MysteryDropItemTypeList;
  for (const cfg::item::ItemCfg& item : ConfigManager::Tables().Item) {
    if (item.BagType == OutsideBag && std::ranges::count(types, item.Type) > 0) drops[item.Quality].push_back(item.ID);
  }
  return drops;
}

}  // namespace

void MysterySystem::OnInit() {
  model_ = &GetModel<MysteryModel>();
  model_->RefreshWeight();
}

const cfg::Plot::MysteryDifficultyCfg& MysterySystem::GetCfgByDifficult(int difficult) {
  return ConfigManager::Tables().MysteryDifficulty.Get(difficult);
}

const std::vector<cfg::item::Simple>& MysterySystem::GetPassRewardListByDifficult(int difficult) {
  return GetCfgByDifficult(difficult).PassReward;
}

bool MysterySystem::IsFloorOpen() const {
  return GetModel<VitalSpiritModel>().Level >= CurrentFloor().RoleLevel;
}

void MysterySystem::Enter() const {
  if (!IsFloorOpen()) {
    ShowToast(fmt::format("灵魂修炼等级{}级解锁", CurrentFloor().RoleLevel));
    return;
  }
  BeginSideMode(PLOTTYPE::PlotType2);
  CloseView<MysteryView>();
}

bool MysterySystem::AreCardsSold() {
  return StaticHelper::IsPay() && StaticHelper::BmonthCard();
}

void MysterySystem::BuyMysterCard(const Card& card) {
  GetSystem<MallSystem>().PayBuyProduct(card.PackageId);
}

// The member pointer picks the column to add up. Active cards with 10 and 20 give 30, and inactive
// ones add nothing.
int MysterySystem::SumOfActiveCards(int Card::* benefit) const {
  int sum = 0;
  for (const Card& card : ConfigManager::Tables().MysteryCardMall) {
    if (model_->IsCardActive(card.ID)) sum = SaturatingAdd(sum, card.*benefit);
  }
  return sum;
}

int MysterySystem::GetExtraLinYuAddition() const {
  return SumOfActiveCards(&Card::PercentLY);
}

int MysterySystem::GetExtraZhenYuanAddition() const {
  return SumOfActiveCards(&Card::PercentZY);
}

int MysterySystem::GetExtraPropAddition() const {
  return SumOfActiveCards(&Card::PercentDrop);
}

int MysterySystem::GetExtraTime() const {
  return SumOfActiveCards(&Card::AugmentTime);
}

int MysterySystem::ExpPerMinute() const {
  return RaisedBy(GetExtraZhenYuanAddition(), CurrentFloor().GetSoul);
}

// LimitTime is in seconds and the cards' extra time in minutes: a limit of 28800 with 60 extra
// minutes gives 28800 + 3600 = 32400.
int MysterySystem::CapSeconds() const {
  return SaturatingAdd(CurrentFloor().LimitTime, SaturatingMul(GetExtraTime(), 60));
}

MysterySystem::OnHookTime MysterySystem::GetOnHookTime() {
  const double now = TimeUtil::CurrentUnixTime();
  if (model_->OnHookUnixTime > now) {
    model_->OnHookUnixTime = now;
    model_->SaveData();
  }
  const double elapsed = now - model_->OnHookUnixTime;
  const int cap = CapSeconds();
  // The flag compares the uncapped time, so a period that has lasted exactly as long as the cap is
  // not over it yet.
  return {.seconds = std::min(Saturate(elapsed), cap), .isOverCap = elapsed > cap};
}

MysterySystem::OnHookTime MysterySystem::RollIdleMinutes() {
  const OnHookTime idle = GetOnHookTime();
  // With 10 minutes earned and 7 already in the pool, 3 are rolled. The difference can be
  // negative, for instance when the period was moved to now, and then nothing is rolled.
  RandomByOneMinute(SaturatingSub(idle.Minutes(), model_->AlreadyGetRewardMinute));
  return idle;
}

void MysterySystem::RandomByOneMinute(int count) {
  if (count <= 0) return;
  const auto& floor = CurrentFloor();
  const int exp = ExpPerMinute();
  const int linYu = RaisedBy(GetExtraLinYuAddition(), floor.LinYuNum);
  const int dropChance = RaisedBy(GetExtraPropAddition(), floor.RewardProbability);
  auto drops = DropsByQuality();

  // Each minute away is an outcome of its own, in order, so that a longer wait only adds what its minutes give.
  for (int minute = 0; minute < count; ++minute) {
    // The draws are taken in a fixed order: LinYu, the drop, its quality, then the item.
    // Reordering them would change which result each draw decides.
    RandomGenerator luck = RuleStreams::Next(Outcome::kMysteryMinute);
    if (Happens(floor.LinYuProbability, luck)) AddItems(kLinYuItemId, linYu);
    AddItems(kExpItemId, exp);
    if (!Happens(dropChance, luck)) continue;
    // The lookup adds an empty list for a quality that has no items, which is why the map is not
    // const. Such a minute then drops nothing.
    const std::vector<int>& candidates = drops[StaticHelper::RandomTypeQuality(model_->FinalRewardWeights, luck)];
    if (!candidates.empty()) AddItems(luck.Pick(candidates), 1);
  }
  model_->AlreadyGetRewardMinute = SaturatingAdd(model_->AlreadyGetRewardMinute, count);
  model_->SaveData();
}

void MysterySystem::AddItems(int itemId, int num) {
  int& pending = model_->CurRewardDict[itemId];
  pending = SaturatingAdd(pending, num);
}

std::vector<ItemGainsData> MysterySystem::GetItemGainsDatas() const {
  std::vector<ItemGainsData> gains;
  // An id that no longer has a row in the item table is left out of the list.
  for (const auto& [id, count] : model_->CurRewardDict) {
    if (const auto* item = ConfigManager::Tables().Item.GetOrDefault(id)) gains.push_back({id, count, item->Quality});
  }
  // False sorts before true, so experience comes first and LinYu second. The rest go by falling
  // quality through the minus sign, and equal ones keep the pool's order.
  std::ranges::stable_sort(gains, {}, [](const ItemGainsData& gain) {
    return std::tuple(gain.itemID != kExpItemId, gain.itemID != kLinYuItemId, -static_cast<int>(gain.quality));
  });
  return gains;
}

bool MysterySystem::Claim(Action<> onConfirm) {
  // Rolling comes first, so that the pool includes the minutes up to this moment. At 59 seconds
  // there are 0 minutes, and the period runs on untouched.
  if (RollIdleMinutes().Minutes() <= 0) return false;
  PayPool(std::move(onConfirm));
  return true;
}

int MysterySystem::QuickClaimsLeft() {
  model_->SetPromptlyNum();
  // The day is checked before Count is read, or yesterday's claims would still count. A limit that
  // was lowered below Count gives 0, not a negative number.
  return std::max(0, SaturatingSub(ConfigManager::Constants().MysteryPromptlyNum, model_->Count));
}

void MysterySystem::QuickClaim(Action<> onConfirm) {
  if (QuickClaimsLeft() == 0) return;
  // The idle minutes must be rolled before the quick ones, which also raise
  // AlreadyGetRewardMinute. With 30 minutes waiting and a quick claim of 120, the other order
  // would find 30 - 120 due and lose the 30.
  RollIdleMinutes();
  RandomByOneMinute(ConfigManager::Constants().MysteryQuickDrawTime);
  // This is saved by SetOnHookTimeRefresh, at the end of PayPool.
  ++model_->Count;
  PayPool(std::move(onConfirm));
}

// The list must be built before the new period starts, because that clears CurRewardDict.
void MysterySystem::PayPool(Action<> onConfirm) {
  ShowGains({.CallBack = std::move(onConfirm), .RewardList = GetItemGainsDatas(), .IsSort = false});
  model_->SetOnHookTimeRefresh();
}

}  // namespace Game
