#include "game/state/user/user_system.h"

#include "config/config_manager.h"
#include "framework/events/event_bus.h"
#include "framework/utils/time_util.h"
#include "storage/cloud/cloud_service.h"

namespace Game {
namespace {

constexpr int kCentsPerYuan = 100;

QueryTotalRechargeReq RechargesThatCount() {
  const auto begin = DateTime::TryParse(ConfigManager::Constants().OverChargeBeginTime);
  return {.userId = kLocalUserId,
          .startTime = begin ? Saturate<std::int64_t>(TimeUtil::ToUnixTime(*begin)) : 0,
          .endTime = Saturate<std::int64_t>(TimeUtil::CurrentUnixTime())};
}

}  // namespace

void UserSystem::OnInit() {
  model_ = &GetModel<UserModel>();
}

bool UserSystem::IsCanUsePowerItem() const {
  return model_->Power() < ConfigManager::Constants().UserMaxPowerNum;
}

void UserSystem::OnSendReward() {
  // The total may have been asked for again while the player was still deciding.
  IsNeedUseCloudInquire = true;
  model_->IsChargeMoneyValid = false;
  model_->SaveData();
}

Task<int> UserSystem::GetOverChargeValue(bool isCheck) {
  if (std::exchange(IsNeedUseCloudInquire, false)) {
    const QueryTotalRechargeResp answer = co_await CloudService::QueryTotalRecharge(RechargesThatCount());
    if (answer.errorCode == ErrorCode::Success) {
      rechargeTotal_ = Saturate(answer.amount / kCentsPerYuan);
    } else {
      IsNeedUseCloudInquire = true;
    }
  }
  if (isCheck) {
    CheckOverChargeMoneyStandard();
    CheckRedPointOverCharge();
  }
  co_return rechargeTotal_;
}

void UserSystem::CheckOverChargeMoneyStandard() {
  if (model_->OverChargeActivateUnixTime != 0 || rechargeTotal_ < ConfigManager::Constants().OverChargePrice) return;
  model_->OverChargeActivateUnixTime = TimeUtil::CurrentUnixTime();
  model_->SaveData();
}

void UserSystem::CheckRedPointOverCharge() const {
  SendEvent(OverChargeRefreshEvent{HasOverChargeGiftToClaim()});
}

bool UserSystem::HasOverChargeGiftToClaim() const {
  const int day = DayOfOffer();
  return day > 0 && std::ranges::any_of(ConfigManager::Tables().OverCharge,
                                        [&](const auto& gift) { return day >= gift.Interval && !IsClaimed(gift.ID); });
}

bool UserSystem::IsShow() const {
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
