// How long the cards and passes run, and the passes' daily rewards.
#include "game/mall/mall_model.h"
#include "game/mall/rules/midnight.h"

namespace Game {
namespace {

// One row per pass, holding pointers to its members of the record. endTime is null for the
// permanent pass, so code has to deal with that pass before following the pointer.
struct PassFields {
  bool MallModeData::* isRewardTaken;
  // The permanent pass has none of these.
  double MallModeData::* endTime = nullptr;
  int days = 0;
  std::optional<cfg::PushCardType> pushCard = std::nullopt;
};

// Indexed by pass number, so the rows must stay in the order of the VipPass numbers.
constexpr PassFields kPasses[VipPass::Count] = {
    {&MallModeData::IsGetWeeklyVIPReward, &MallModeData::WeeklyVIPEndTime, 7, cfg::PushCardType::WeekCard},
    {&MallModeData::IsGetNewMonthlyVIPReward, &MallModeData::NewMonthlyVIPEndTime, 30, cfg::PushCardType::MonthCard},
    {&MallModeData::IsGetSeasonalVIPReward, &MallModeData::SeasonalVIPEndTime, 90, cfg::PushCardType::SeasonCard},
    {&MallModeData::IsGetNewPermanentVIPReward},
};

bool IsPass(int pass) {
  return pass >= 0 && pass < VipPass::Count;
}

int DaysUntil(double endTime) {
  // Fractions of a second are dropped from both times, so that the day count rests on whole
  // seconds.
  return TimeUtil::GetCrossDaysSpan(std::trunc(TimeUtil::CurrentUnixTime()), std::trunc(endTime));
}

}  // namespace

bool MallModel::MonthPrivilege() const {
  return MonthPrivilegeEndTime > TimeUtil::CurrentUnixTime();
}

bool MallModel::NewVIPStatus(int pass) const {
  // Comes first because the permanent pass has no end time to compare. For other numbers, IsPass
  // guards the array access that follows it.
  if (pass == VipPass::Permanent) return IsNewPermanentVIP;
  return IsPass(pass) && this->*kPasses[pass].endTime > TimeUtil::CurrentUnixTime();
}

int MallModel::SumOfActivePasses(int cfg::Mall::CardMallCfg::* benefit) const {
  int sum = 0;
  for (int pass = 0; pass < VipPass::Count; ++pass) {
    // Expired passes add nothing. If the weekly pass gives 2, the permanent one 3 and no other is
    // active, the sum is 5.
    if (NewVIPStatus(pass)) sum = SaturatingAdd(sum, VipPass::Row(pass).*benefit);
  }
  return sum;
}

int MallModel::GetMonthPrivilegeDay() const {
  return DaysUntil(MonthPrivilegeEndTime);
}

int MallModel::GetWeeklyVIPDay() const {
  return DaysUntil(WeeklyVIPEndTime);
}

int MallModel::GetNewMonthlyVIPDay() const {
  return DaysUntil(NewMonthlyVIPEndTime);
}

int MallModel::GetSeasonalVIPDay() const {
  return DaysUntil(SeasonalVIPEndTime);
}

OrderedMap<int, bool> MallModel::CheckIfGetDailyReward() const {
  OrderedMap<int, bool> isWaiting;
  for (int pass = 0; pass < VipPass::Count; ++pass) {
    // Every pass gets an entry; false means either that it is not active or that today's reward is
    // already taken.
    isWaiting[pass] = NewVIPStatus(pass) && !(this->*kPasses[pass].isRewardTaken);
  }
  return isWaiting;
}

void MallModel::SetDailyRewardStatus(int pass) {
  SaveData();
  if (!IsPass(pass)) return;
  this->*kPasses[pass].isRewardTaken = true;
  // The permanent pass has no push card, so claiming its reward sends no event.
  if (const auto card = kPasses[pass].pushCard) SendEvent(PushCardDataEvent{.pushCardType = *card});
}

void MallModel::ExtendPass(int pass) {
  if (pass == VipPass::Permanent) {
    IsNewPermanentVIP = true;
  } else if (IsPass(pass)) {
    // A reference into the record, so the assignment below changes the stored end time. A number
    // that is no pass changes nothing.
    double& endTime = this->*kPasses[pass].endTime;
    endTime = ExtendedEnd(endTime, kPasses[pass].days);
  }
}

}  // namespace Game
