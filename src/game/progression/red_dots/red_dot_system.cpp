/*
 * Decides when the red dots are worked out again. OnInit ties events to their checks, and Register
 * adds the frame update and the changes in the bag. The first refresh event runs the wide check
 * and sets isInit_, and from then on CheckNewDay may rewrite the day-bound dots. Results reach the
 * leaves of the tree through Write.
 */
#include "game/progression/red_dots/red_dot_system.h"

#include "framework/manager/update_manager.h"
#include "framework/utils/time_util.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/mall/level_pass/upgrade_reward_grid_item_holder.h"
#include "game/mall/mall_events.h"
#include "game/progression/red_dots/red_dot_mananger.h"
#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

// The index the direction events carry when nothing is shown.
constexpr int kNoPage = -1;

}  // namespace

void RedDotSystem::OnInit() {
  RegisterEvent<RedDotRefreshEvent>(this, &RedDotSystem::OnRefresh);
  RegisterEvent<ActivityGiftEvent>(&CheckActivityGift);
  RegisterEvent<GiftDirectionEvent>([](const GiftDirectionEvent& event) {
    // Without a page there is no left or right to count, so the arrows keep their last values.
    if (event.index != kNoPage) CheckActivityDirection(event.index);
  });
  RegisterEvent<PartnerDirectionEvent>(this, &RedDotSystem::OnPartnerDirection);
  RegisterEvent<AchievePointEvent>(&CheckAchievePoint);
  RegisterEvent<TalentPointEvent>(&CheckTalentPoint);
  RegisterEvent<NewbieTaskPointEvent>(&CheckNewbieTaskPoint);
  RegisterEvent<VIPDailyRewardPointEvent>(&CheckVIPDailyRewardPoint);
  RegisterEvent<DovOrozOvoTreasurePointEvent>(&CheckDovOrozOvoTreasurePoint);
  RegisterEvent<DovOrozOvoDailyEvent>(&CheckDovOrozOvoDailyPoint);
  // The vital spirit's level, a refresh and a purchase all lead to the same level-pass check.
  RegisterEvent<VitalSpiritLevelChangeEvent>(&CheckUpgradeRewardPoint);
  RegisterEvent<UpgradeRewardRefreshEvent>(&CheckUpgradeRewardPoint);
  RegisterEvent<UpgradeRewardPurchaseEvent>(&CheckUpgradeRewardPoint);
}

void RedDotSystem::Register() {
  UpdateManager::Instance()->AddUpdateListener([] { GetSystem<RedDotSystem>().CheckEveryFrame(); });
  // Both checks start from SpiritShortfall, which subtracts the souls in the bag, so each change
  // of that count can switch either dot.
  ItemHelper::RegisterOnValueChanged(ItemFlag::Soul, &CheckZYUpPoint);
  ItemHelper::RegisterOnValueChanged(ItemFlag::Soul, &CheckZYUsePoint);
  ItemHelper::RegisterOnValueChanged(ItemFlag::Power, &CheckQuickPlot);
  RegisterEvent<ItemTypeEvent>(this, &RedDotSystem::OnItemChanged);
}

void RedDotSystem::CheckEveryFrame() {
  CheckClock();
  CheckNewDay();
}

void RedDotSystem::CheckClock() {
  RefreshLuckyFreeRedDot();
  CheckBoxReward();
  CheckQuickPlot();
  CheckOverChangePoint();
  CheckWelkinADPoint();
  CheckRelicADBoxReward();
}

void RedDotSystem::CheckNewDay() {
  const double now = TimeUtil::CurrentUnixTime();
  // Both bounds start at 0, so the first call gets past this. A clock set back to before dayStart_
  // also counts as another day.
  if (now >= dayStart_ && now < dayEnd_) return;
  const DateTime midnight = TimeUtil::ToZeroOfTheDay(TimeUtil::LocalNow());
  // Stored before the isInit_ test, so that a day already noted is not taken for a new one after
  // the first refresh.
  dayStart_ = TimeUtil::ToUnixTime(midnight);
  dayEnd_ = TimeUtil::ToUnixTime(midnight.AddDays(1));
  // The first call only sets the day: the full check on the home screen's focus writes these.
  if (!isInit_) return;
  CheckNewbieTaskPoint();
  CheckVIPDailyRewardPoint();
  CheckDovOrozOvoTreasurePoint();
  CheckDovOrozOvoDailyPoint();
}

// Runs the whole list whatever item changed, because the event's content is not looked at. The
// partners' check needs the instance for partnerIndex_; the others are static.
void RedDotSystem::OnItemChanged() const {
  CheckPartnerPoint();
  CheckWelkinUpPoint();
  CheckZYUsePoint();
  ChangeLuckyValue();
  CheckPartnerRelicPoint();
  CheckTalentPoint();
  CheckCanUp();
}

// The souls and the newbie tasks wait for their own triggers.
void RedDotSystem::OnRefresh() {
  // Sets the flag and tests its old value in one step, so later refresh events return here. The
  // flag also opens the day-bound part of CheckNewDay.
  if (std::exchange(isInit_, true)) return;
  CheckClock();
  CheckWelkinUpPoint();
  CheckZYUpPoint();
  CheckZYUsePoint();
  ChangeLuckyValue();
  CheckActivityGift();
  CheckAchievePoint();
  CheckTalentPoint();
  CheckPartnerPoint();
  CheckPartnerRelicPoint();
  CheckVIPDailyRewardPoint();
  CheckDovOrozOvoTreasurePoint();
  CheckDovOrozOvoDailyPoint();
  CheckUpgradeRewardPoint();
}

void RedDotSystem::OnPartnerDirection(const PartnerDirectionEvent& event) {
  // Kept so that CheckPartnerPoint can recount the arrows for the same position after a change in
  // the bag.
  partnerIndex_ = event.index;
  if (event.index != kNoPage) CheckPartnerDirection(event.index);
}

void RedDotSystem::Write(std::string_view path, int value) {
  // The tree has gone when a last reward is credited on the way out.
  if (const auto tree = RedDotMananger::Instance()) tree->ChangeValue(path, value);
}

}  // namespace Game
