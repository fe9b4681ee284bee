/*
 * Applies the account's rules on top of the user model, which holds the saved counts and times.
 * Stamina is granted within a daily allowance that grows with the weekly pass, either for LingYu
 * or after an advertisement. The recharge total is fetched from the backend when marked stale and
 * remembered otherwise; once it reaches the price, the offer's start time is saved, and the day
 * counted from it decides which gifts can be claimed.
 */
#include "game/state/user/user_system.h"

#include "config/config_manager.h"
#include "framework/events/event_bus.h"
#include "framework/utils/time_util.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "platform/sdk_helper.h"
#include "storage/cloud/cloud_service.h"
#include "storage/storage_manager.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

constexpr int kCentsPerYuan = 100;
constexpr const char* kUsedUp = "今日次数已用完";

// If the configured begin date cannot be parsed, the period starts at 0, so that recharges of any
// age count.
QueryTotalRechargeReq RechargesThatCount() {
  const auto begin = DateTime::TryParse(ConfigManager::Constants().OverChargeBeginTime);
  return {.userId = kLocalUserId,
          .startTime = begin ? Saturate<std::int64_t>(TimeUtil::ToUnixTime(*begin)) : 0,
          .endTime = Saturate<std::int64_t>(TimeUtil::CurrentUnixTime())};
}

// The text is taken by value because it must survive the wait for storage.
Task<> ToastOnceKept(std::string toast) {
  co_await StorageManager::Keep();
  ShowToast(toast);
}

}  // namespace

void UserSystem::OnInit() {
  // The other methods use this pointer unchecked, so they may be called only after OnInit.
  model_ = &GetModel<UserModel>();
}

bool UserSystem::IsCanUsePowerItem() const {
  return model_->Power() < ConfigManager::Constants().UserMaxPowerNum;
}

UserSystem::Allowance UserSystem::PowerPurchases() const {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  return PowerAllowance(model_->CurLinYuBuyPowerCount, constants.EveryDayLinYuBuyPowerCount,
                        constants.EveryDayLinYuBuyPowerExtraCount);
}

UserSystem::Allowance UserSystem::PowerAds() const {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  return PowerAllowance(model_->CurWatchAdPowerCount, constants.EveryDayWatchAdPowerCount,
                        constants.EveryDayWatchAdPowerExtraCount);
}

void UserSystem::BuyPower() {
  if (PowerPurchases().left == 0) return ShowToast(kUsedUp);
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  const Item* lingYu = ItemHelper::GetItemByFlag(ItemFlag::LingYu);
  // A missing item is treated like too small a balance. Both checks come before the spending, so a
  // refusal changes nothing.
  if (!lingYu || lingYu->LeftNum < constants.EveryDayBuyPowerConsumeLinYu) return ShowToast("灵玉不足");
  ItemHelper::UseItem(lingYu->ID, constants.EveryDayBuyPowerConsumeLinYu);
  GrantPower(constants.EveryDayBuyPowerNum, model_->CurLinYuBuyPowerCount);
  AddTaskProgress(TaskConst::PowerBuy, 1);
}

void UserSystem::WatchAdForPower() {
  if (PowerAds().left == 0) return ShowToast(kUsedUp);
  // The use is counted in the reward, not at the press, so an advertisement that brings no reward
  // costs no allowance.
  const auto reward = [this] {
    GrantPower(ConfigManager::Constants().EveryDayWatchAdPowerNum, model_->CurWatchAdPowerCount);
  };
  SDKHelper::WatchRewardAd(reward, 0, {}, true);
}

int UserSystem::GetCurQuickRepetitionMaxNum() const {
  return SaturatingAdd(ConfigManager::Constants().QuickRepetitionMaxNum, extraQuickRepetitions());
}

// The pass is asked about on each call, so the total can shrink during the day. With 3 a day and 2
// extra, 5 uses leave 0 of 5; once the pass ends, 3 - 5 is clamped and leaves 0 of 3.
UserSystem::Allowance UserSystem::PowerAllowance(int used, int everyDay, int extraWithPass) const {
  const int total = SaturatingAdd(everyDay, hasWeeklyPass() ? extraWithPass : 0);
  return {std::max(0, SaturatingSub(total, used)), total};
}

// Counts the use and gives the stamina now, in the caller's frame; the toast waits for the write that holds both.
Task<> UserSystem::GrantPower(int amount, int& timesToday) {
  // Counted first, because the change of stamina makes the model save and send its refresh event,
  // and both should already see the new count.
  ++timesToday;
  model_->ChangePower(amount);
  return ToastOnceKept(fmt::format("体力恢复{}", amount));
}

void UserSystem::OnSendReward() {
  // The total may have been asked for again while the player was still deciding.
  IsNeedUseCloudInquire = true;
  model_->IsChargeMoneyValid = false;
  model_->SaveData();
}

Task<int> UserSystem::GetOverChargeValue(bool isCheck) {
  // The flag is cleared before the wait, so a second call meanwhile gets the remembered total
  // instead of sending another query. If an order sets the flag again during the wait, a
  // successful answer leaves it set and the next call asks anew.
  if (std::exchange(IsNeedUseCloudInquire, false)) {
    const QueryTotalRechargeResp answer = co_await CloudService::QueryTotalRecharge(RechargesThatCount());
    if (answer.errorCode == ErrorCode::Success) {
      // The integer division drops the cents: 12,345 becomes 123 yuan.
      rechargeTotal_ = Saturate(answer.amount / kCentsPerYuan);
    } else {
      // After a failure the old total stays in use and the next call tries again.
      IsNeedUseCloudInquire = true;
    }
  }
  if (isCheck) {
    // Opening comes before the red dot, which is computed from the start time that may be set
    // here.
    CheckOverChargeMoneyStandard();
    CheckRedPointOverCharge();
  }
  co_return rechargeTotal_;
}

void UserSystem::CheckOverChargeMoneyStandard() {
  // A start time other than 0 means that the offer is open. It is never overwritten here, so the
  // days keep counting from the first opening.
  if (model_->OverChargeActivateUnixTime != 0 || rechargeTotal_ < ConfigManager::Constants().OverChargePrice) return;
  model_->OverChargeActivateUnixTime = TimeUtil::CurrentUnixTime();
  model_->SaveData();
}

void UserSystem::CheckRedPointOverCharge() const {
  SendEvent(OverChargeRefreshEvent{HasOverChargeGiftToClaim()});
}

bool UserSystem::HasOverChargeGiftToClaim() const {
  const int day = DayOfOffer();
  // Day 0 means not opened, and then no gift counts, whatever its interval. On day 3 the unclaimed
  // gifts with an interval of 3 or less do.
  return day > 0 && std::ranges::any_of(ConfigManager::Tables().OverCharge,
                                        [&](const auto& gift) { return day >= gift.Interval && !IsClaimed(gift.ID); });
}

bool UserSystem::IsShow() const {
  // The number of gifts doubles as the number of days. With 7 gifts the entry shows through day 7,
  // and from day 8 only while one is unclaimed. Before the opening the day is 0, so this holds
  // too.
  return DayOfOffer() <= GetOverChargeDay() ||
         !std::ranges::all_of(GetOverChargeGiftItemDatas(), &GiftItemData::IsReceive);
}

int UserSystem::GetOverChargeDay() const {
  return static_cast<int>(ConfigManager::Tables().OverCharge.DataList.size());
}

std::vector<GiftItemData> UserSystem::GetOverChargeGiftItemDatas() const {
  std::vector<GiftItemData> gifts;
  for (const auto& gift : ConfigManager::Tables().OverCharge) gifts.push_back({gift.ID, IsClaimed(gift.ID)});
  return gifts;
}

bool UserSystem::IsClaimed(int giftId) const {
  return std::ranges::count(model_->ReceiveRewardList, giftId) > 0;
}

int UserSystem::DayOfOffer() const {
  const double opened = model_->OverChargeActivateUnixTime;
  return opened == 0 ? 0 : TimeUtil::GetCrossDaysSpan(opened, TimeUtil::CurrentUnixTime());
}

}  // namespace Game
