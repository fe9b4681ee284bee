// The red dots of what waits to be collected or looked at.
#include "config/config_manager.h"
#include "game/companions/partner/partner_system.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/mall_system.h"
#include "game/progression/achievements/achievement_model.h"
#include "game/progression/red_dots/red_dot_system.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_system.h"

namespace Game {

using namespace RedDotConst;

void RedDotSystem::RefreshLuckyFreeRedDot() {
  Write(LuckyFreeRedPointPath, GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId));
}

// Both come from one count: 10 to 99 tickets light only the first badge, 100 or more light both.
void RedDotSystem::ChangeLuckyValue() {
  const int tickets = ItemHelper::GetCountByFlag(ItemFlag::Lucky);
  Write(LuckyTenRedPointPath, tickets >= 10);
  Write(LuckyOneHundredRedPointPath, tickets >= 100);
}

void RedDotSystem::CheckBoxReward() {
  const auto& mall = GetModel<MallModel>();
  // One box that passes all three tests is enough; a box with ads left but an empty reward list
  // lights nothing.
  const auto hasOpenings = [&](const cfg::AdBox::AdBoxSettingCfg& box) {
    return box.ViewType == cfg::ADBoxViewType::ShenMiType && mall.GetBoxADLeftNum(box.Type) > 0 &&
           !MallModel::GetBoxRewardCfgListByType(box.Type).empty();
  };
  Write(BoxOneKeyPointPath,
        mall.IsBuyForeverPrivilege && std::ranges::any_of(ConfigManager::Tables().AdBoxSetting, hasOpenings));
}

void RedDotSystem::CheckWelkinADPoint() {
  Write(WelkinADPointPath, GetSystem<MallSystem>().CheckIsCanWatchBoxAd(cfg::ADBoxType::QiXingGong));
}

void RedDotSystem::CheckRelicADBoxReward() {
  const bool canOpen = GetSystem<MallSystem>().CheckIsCanWatchBoxAd(cfg::ADBoxType::PartnerRelic);
  const auto& partners = GetSystem<PartnerSystem>();
  for (const int id : ConfigManager::Constants().FriendViewSort) {
    const Relic* relic = partners.GetRelicByPartnerId(id);
    // The false results are written too, so a badge lit earlier goes dark once no ad can be
    // watched. The null test must stay ahead of RelicCfg.
    Write(PartnerRelicAdPath(id), canOpen && relic && relic->RelicCfg());
  }
}

// One seen plot among the lock rows is enough. The limits differ at the edge: a used count equal
// to the maximum darkens the badge, while power equal to the cost still lights it.
void RedDotSystem::CheckQuickPlot() {
  const auto& user = GetModel<UserModel>();
  const auto isPassed = [](const auto& lock) { return UserDataManager::Instance().HasSeenPlot(lock.PassPlotID); };
  Write(QuickPointPath, std::ranges::any_of(ConfigManager::Tables().Lock, isPassed) &&
                            user.CurQuickRepetitionNum < GetSystem<UserSystem>().GetCurQuickRepetitionMaxNum() &&
                            user.Power() >= ConfigManager::Constants().ConsumePowerNum);
}

void RedDotSystem::CheckOverChangePoint() {
  Write(OverChargePointPath, GetSystem<UserSystem>().HasOverChargeGiftToClaim());
}

void RedDotSystem::CheckActivityGift() {
  // Passes the number of gifts rather than a yes or no.
  Write(GiftPointPath, static_cast<int>(GetModel<MallModel>().NewGiftList.size()));
}

// The argument is an index into the gift table, not into the new list. With shown = 2 and new
// gifts at 0, 1, 2 and 5, left becomes 2 and right 1; the shown one counts on neither side.
void RedDotSystem::CheckActivityDirection(int shown) {
  const auto& gifts = ConfigManager::Tables().OverflowGift.DataList;
  int left = 0;
  int right = 0;
  for (const std::string& id : GetModel<MallModel>().NewGiftList) {
    const auto gift = std::ranges::find(gifts, id, &cfg::Mall::OverflowGiftCfg::ID);
    // An id absent from the table gets -1, and so counts to the left of any shown index from 0 up.
    const auto position = gift == gifts.end() ? -1 : gift - gifts.begin();
    left += position < shown;
    right += position > shown;
  }
  Write(GiftPointRightPath, right);
  Write(GiftPointLeftPath, left);
}

void RedDotSystem::CheckAchievePoint() {
  // The position in this list is the group number: the first path reads group 1, the third group
  // 3. Reordering the paths would swap their badges.
  for (int group = 1; const char* path : {AchieveTJPointPath, AchieveJQPointPath, AchieveCHPointPath}) {
    Write(path, GetModel<AchievementModel>().NewRedPoint.GetOr(group++));
  }
}

void RedDotSystem::CheckNewbieTaskPoint() {
  const auto& tasks = GetSystem<TaskSystem>();
  // The day comes from the row's place in the table, starting at 1, so the rows must stay in day
  // order.
  for (int day = 0; const auto& row : ConfigManager::Tables().NewbieTask) {
    const bool isOpen = GetModel<UserModel>().IsUnLockDay(++day);
    for (const int id : row.TaskIdList) {
      Write(NewbieTaskPath(day, id), isOpen && tasks.IsCanRewardAndHasRewardAndIsFinish(id).canReward);
    }
  }
}

void RedDotSystem::CheckVIPDailyRewardPoint() {
  const auto isWaiting = [](const auto& pass) { return pass.second; };
  Write(VIPGetRewardPointPath, std::ranges::any_of(GetModel<MallModel>().CheckIfGetDailyReward(), isWaiting));
}

void RedDotSystem::CheckDovOrozOvoTreasurePoint() {
  Write(DovOrozOvoTreasurePointPath, GetSystem<DovOrozOvoSystem>().GetTreasureStatus());
}

void RedDotSystem::CheckDovOrozOvoDailyPoint() {
  Write(DovOrozOvoDailyPointPath, GetModel<DovOrozOvoModel>().GetDailyChallengeTimes() == 0);
}

// Buying the pass can light a row again: at level 30, with the basic reward of the row for 20
// taken, the badge is dark without the pass and lit with it, until the extra reward is taken.
void RedDotSystem::CheckUpgradeRewardPoint() {
  const auto& mall = GetModel<MallModel>();
  const int level = GetModel<VitalSpiritModel>().Level;
  for (const auto& row : ConfigManager::Tables().UpgradeRewardContent) {
    // Without the pass, only the basic reward can be taken.
    const bool isOpen = !mall.UpgradeRewardExtraDict.GetOr(row.Level) &&
                        (mall.GetUpgradeRewardStats() || !mall.UpgradeRewardBasicDict.GetOr(row.Level));
    Write(UpgradeRewardLevelPath(row.Level), level >= row.Level && isOpen);
  }
}

}  // namespace Game
