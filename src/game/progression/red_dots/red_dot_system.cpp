#include "game/progression/red_dots/red_dot_system.h"

#include "framework/manager/update_manager.h"
#include "game/progression/red_dots/red_dot_mananger.h"
#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

constexpr int kNoPage = -1;

}  // namespace

void RedDotSystem::OnInit() {
  RegisterEvent<RedDotRefreshEvent>(this, &RedDotSystem::OnRefresh);
  RegisterEvent<ActivityGiftEvent>(&CheckActivityGift);
  RegisterEvent<GiftDirectionEvent>([](const GiftDirectionEvent& event) {
    if (event.index != kNoPage) CheckActivityDirection(event.index);
  });
  RegisterEvent<PartnerDirectionEvent>(this, &RedDotSystem::OnPartnerDirection);
  RegisterEvent<AchievePointEvent>(&CheckAchievePoint);
  RegisterEvent<TalentPointEvent>(&CheckTalentPoint);
  RegisterEvent<NewbieTaskPointEvent>(&CheckNewbieTaskPoint);
  RegisterEvent<VIPDailyRewardPointEvent>(&CheckVIPDailyRewardPoint);
  RegisterEvent<DovOrozOvoTreasurePointEvent>(&CheckDovOrozOvoTreasurePoint);
  RegisterEvent<DovOrozOvoDailyEvent>(&CheckDovOrozOvoDailyPoint);
}

void RedDotSystem::Register() {
  UpdateManager::Instance()->AddUpdateListener(&CheckEveryFrame);
  ItemHelper::RegisterOnValueChanged(ItemFlag::Soul, &CheckZYUpPoint);
  ItemHelper::RegisterOnValueChanged(ItemFlag::Soul, &CheckZYUsePoint);
  ItemHelper::RegisterOnValueChanged(ItemFlag::Power, &CheckQuickPlot);
  RegisterEvent<ItemTypeEvent>(this, &RedDotSystem::OnItemChanged);
}

void RedDotSystem::CheckEveryFrame() {
  RefreshLuckyFreeRedDot();
  CheckBoxReward();
  CheckQuickPlot();
  CheckOverChangePoint();
  CheckWelkinADPoint();
  CheckRelicADBoxReward();
}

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
  if (std::exchange(isInit_, true)) return;
  CheckEveryFrame();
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
}

void RedDotSystem::OnPartnerDirection(const PartnerDirectionEvent& event) {
  partnerIndex_ = event.index;
  if (event.index != kNoPage) CheckPartnerDirection(event.index);
}

void RedDotSystem::Write(std::string_view path, int value) {
  // The tree has gone when a last reward is credited on the way out.
  if (const auto tree = RedDotMananger::Instance()) tree->ChangeValue(path, value);
}

}  // namespace Game
