// The month card, the forever card and the passes.
#include "config/config_manager.h"
#include "game/mall/mall_system.h"
#include "game/mall/rules/midnight.h"
#include "game/mall/rules/pass_benefits.h"
#include "game/state/static_helper.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

using cfg::Mall::CardMallCfg;

// Sells the month and forever cards and answers what the cards and passes are worth at the moment.
// The Buy methods only start a payment; the Do methods run when a package is delivered and write
// the privilege into the model. The ad and bonus methods read that state. The month card's daily
// ad allowance is a count with the time and day of its grant, which UpdateMonthCardInfo must bring
// up to date before the count is read.
constexpr const char* kMonthCardId = "2001";
constexpr const char* kForeverCardId = "2002";
constexpr const char* kDiscountedForeverCardId = "2003";
constexpr int kMonthCardDays = 30;

}  // namespace

const CardMallCfg& MallSystem::MonthCardCfg() const {
  return ConfigManager::Tables().CardMall.Get(kMonthCardId);
}

const CardMallCfg& MallSystem::ForverCardCfg() const {
  // The row changes as soon as a month card has been delivered: 2002 before that, 2003 after it.
  // Name, price and bonus can differ between the two, so callers ask anew each time.
  return ConfigManager::Tables().CardMall.Get(model_->IsHasBuyMonthCard ? kDiscountedForeverCardId : kForeverCardId);
}

void MallSystem::BuyMonthCard() {
  // A running month card has to end before another can be ordered, and the forever card rules it
  // out for good.
  if (!model_->IsBuyForeverPrivilege && !model_->MonthPrivilege()) PayBuyProduct(MonthCardCfg().PackageId);
}

void MallSystem::BuyForverCard() {
  if (!model_->IsBuyForeverPrivilege) PayBuyProduct(ForverCardCfg().PackageId);
}

void MallSystem::DoBuyMonthCardSuccess(const GetRewardEvent& sender) {
  if (sender.PackageId != kMonthCardId || !StaticHelper::BmonthCard()) return;
  // The allowance is filled at once, so a buyer can use it on the day of the purchase.
  SetMonthTodayWatchAdInfo(TimeUtil::CurrentUnixTime());
  // The end falls on a midnight: with no card running, a purchase at 15:00 on 1 June lasts until 1
  // July, 00:00.
  model_->MonthPrivilegeEndTime = ExtendedEnd(model_->MonthPrivilegeEndTime, kMonthCardDays);
  model_->IsHasBuyMonthCard = true;
  SendEvent<BuyMonthCardEvent>();
}

// Either row counts: which one is on sale may have changed since the order was placed.
void MallSystem::DoBuyForverCardSuccess(const GetRewardEvent& sender) {
  const bool isForeverCard = sender.PackageId == kForeverCardId || sender.PackageId == kDiscountedForeverCardId;
  if (!isForeverCard || !StaticHelper::BmonthCard()) return;
  model_->IsBuyForeverPrivilege = true;
  SendEvent<BuyForeverCardEvent>();
}

void MallSystem::DoSubscribeNewVIPSucccess(const GetRewardEvent& sender) {
  model_->IncreaseAdBoxTimes(sender.PackageId);
  // Each delivery comes through here, and a package that belongs to no pass extends nothing. The
  // event below is sent in either case.
  if (const std::optional<int> pass = VipPass::OfPackage(sender.PackageId)) model_->ExtendPass(*pass);
  SendEvent(SubscribeNewVIPEvent{sender.PackageId});
}

void MallSystem::SetMonthTodayWatchAdInfo(double time) {
  model_->MonthTodayWatchAdLeftCount = MonthCardCfg().AdFreeCount;
  model_->MonthTodayWatchAdAdTime = Saturate<std::int64_t>(LocalMidnight(time));
  model_->MonthTodayWatchAdDay = TimeUtil::LocalDay(time);
  model_->SaveData();
}

void MallSystem::UpdateMonthCardInfo() {
  const double now = std::trunc(TimeUtil::CurrentUnixTime());
  auto grantDay = static_cast<double>(model_->MonthTodayWatchAdAdTime);
  const TimeUtil::DayTurn turn = TimeUtil::TurnDay(grantDay, model_->MonthTodayWatchAdDay, now);
  // A later day refills the allowance and stamps it with today.
  if (turn == TimeUtil::DayTurn::Later) SetMonthTodayWatchAdInfo(now);
  if (turn != TimeUtil::DayTurn::Ahead) return;
  // When the stored grant lies ahead of the present, only its time is moved to today's midnight.
  // The count stays, so turning the clock back wins no new allowance.
  model_->MonthTodayWatchAdAdTime = Saturate<std::int64_t>(LocalMidnight(now));
  model_->SaveData();
}

bool MallSystem::WatchAd(const Action<bool>& compeleteAd) {
  // The forever card skips the day's count altogether. On false the callback has not been called,
  // and the caller still has the ad to deal with.
  if (!model_->IsBuyForeverPrivilege) {
    if (!model_->MonthPrivilege()) return false;
    // This must come before the count is read, or a count used up yesterday would refuse the first
    // ad of today.
    UpdateMonthCardInfo();
    if (model_->MonthTodayWatchAdLeftCount <= 0) return false;
    --model_->MonthTodayWatchAdLeftCount;
    model_->SaveData();
  }
  compeleteAd(true);
  ShowToast((model_->IsBuyForeverPrivilege ? ForverCardCfg() : MonthCardCfg()).Name + "已生效，本次广告免除");
  return true;
}

// The forever card has the month card's bonus, and the two do not add up.
int MallSystem::GetAddRewardWeights() const {
  // Systems that start before this one ask too, so the model is looked up here.
  const MallModel& model = GetModel<MallModel>();
  const int fromCard = model.IsBuyForeverPrivilege || model.MonthPrivilege() ? MonthCardCfg().AddRewardSS : 0;
  const int fromPasses = model.SumOfActivePasses(&CardMallCfg::AddRewardSS);
  // The cap applies to the sum: 10 from a card and 8 from passes give 15, not 18.
  return std::min(SaturatingAdd(fromCard, fromPasses), kMaxRewardWeightBonus);
}

int MallSystem::GetAddQuickRepetitions() const {
  const int fromPasses = model_->SumOfActivePasses(&CardMallCfg::AddQucikRepetitionNum);
  // The forever card brings its own row's number here, not the month card's, and the month card is
  // then left out. This sum has no cap.
  if (model_->IsBuyForeverPrivilege) return SaturatingAdd(fromPasses, ForverCardCfg().AddQucikRepetitionNum);
  return SaturatingAdd(fromPasses, model_->MonthPrivilege() ? MonthCardCfg().AddQucikRepetitionNum : 0);
}

}  // namespace Game
