// Opening the ad boxes: one at a time, all at once, or for skip-ad cards.
#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/companions/partner/partner_system.h"
#include "game/mall/mall_system.h"
#include "game/mall/rules/weighted_pick.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/shown_once_kept.h"

namespace Game {
namespace {

using cfg::ADBoxType;
using cfg::AdBox::AdBoxSettingCfg;
using cfg::AdBox::BoxRewardCfg;
using Boxes = std::vector<const AdBoxSettingCfg*>;

constexpr int kRelicMaterialId = 10019;

bool IsOnMysteryPage(const AdBoxSettingCfg& box) {
  return box.ViewType == cfg::ADBoxViewType::ShenMiType;
}

Boxes MysteryPageBoxes() {
  Boxes boxes;
  for (const AdBoxSettingCfg& box : ConfigManager::Tables().AdBoxSetting) {
    if (IsOnMysteryPage(box)) boxes.push_back(&box);
  }
  return boxes;
}

struct PossibleRewards {
  std::vector<const BoxRewardCfg*> rows;
  int totalWeight = 0;
};

// A box draws against the total that the mall model summed at start. The relic box opened for a partner
// gives only the material that all relics take or a piece of that relic, against their own weights.
PossibleRewards RewardsOf(const AdBoxSettingCfg& box, std::optional<ExtraRelicADParam> extra) {
  PossibleRewards possible{PointersTo(MallModel::GetBoxRewardCfgListByType(box.Type)), box.TotalWeight};
  if (box.Type != ADBoxType::PartnerRelic || !extra) return possible;
  const Relic* relic = GetSystem<PartnerSystem>().GetRelicByPartnerId(extra->PartnerId);
  const int pieceId = relic && relic->RelicCfg() ? relic->RelicCfg()->PieceID : 0;
  std::erase_if(possible.rows,
                [=](const BoxRewardCfg* row) { return row->ItemID != kRelicMaterialId && row->ItemID != pieceId; });
  possible.totalWeight = 0;
  for (const BoxRewardCfg* row : possible.rows) possible.totalWeight = SaturatingAdd(possible.totalWeight, row->Weight);
  return possible;
}

// Uses up one of the day's openings, and adds what it yields to `rewards`.
void Open(const AdBoxSettingCfg& box, OrderedMap<int, int>& rewards, std::optional<ExtraRelicADParam> relic = {}) {
  const PossibleRewards possible = RewardsOf(box, relic);
  --GetModel<MallModel>().BoxWatchAdLeftNumDict[box.Type];
  RandomGenerator luck = RuleStreams::Next(Outcome::kAdBox);
  for (int draw = 0; draw < box.GetTimes; ++draw) {
    const BoxRewardCfg* row = PickByWeight(possible.rows, &BoxRewardCfg::Weight, possible.totalWeight, luck);
    if (row) rewards[row->ItemID] = SaturatingAdd(rewards.GetOr(row->ItemID), row->RewardNum);
  }
}

// Each opening goes to the box with the most left; among equals, to the one that was opened last.
OrderedMap<int, int> OpenMany(int openings) {
  const MallModel& model = GetModel<MallModel>();
  const auto openingsLeft = [&model](const AdBoxSettingCfg* box) { return model.GetBoxADLeftNum(box->Type); };
  OrderedMap<int, int> rewards;
  Boxes boxes = MysteryPageBoxes();
  for (int i = 0; i < openings; ++i) {
    std::ranges::stable_sort(boxes, std::greater(), openingsLeft);
    Open(*boxes.front(), rewards);
  }
  return rewards;
}

}  // namespace

int MallSystem::BoxCooldownSeconds() const {
  const double elapsed = TimeUtil::CurrentUnixTime() - static_cast<double>(model_->BoxLastWatchAdTime);
  return CeilToInt(ConfigManager::Constants().WatchBoxADCD - elapsed);
}

bool MallSystem::CheckIsCanWatchBoxAd(ADBoxType type) const {
  return model_->GetBoxADLeftNum(type) > 0 && BoxCooldownSeconds() <= 0;
}

bool MallSystem::CheckDailyFreeBox(ADBoxType type) const {
  return model_->DailyFreeBoxDict.GetOr(type, true);
}

int MallSystem::GetRewardRemainingTime() const {
  int left = 0;
  for (const auto* box : MysteryPageBoxes())
    left = SaturatingAdd(left, std::max(model_->GetBoxADLeftNum(box->Type), 0));
  return left;
}

bool MallSystem::OnWatchBoxAdSuccess(ADBoxType type, std::optional<ExtraRelicADParam> extraParam) {
  const AdBoxSettingCfg* box = ConfigManager::Tables().AdBoxSetting.FindBy(&AdBoxSettingCfg::Type, type);
  if (!box || model_->GetBoxADLeftNum(type) <= 0) return false;
  Rewards rewards;
  Open(*box, rewards, extraParam);
  model_->BoxLastWatchAdTime = Saturate<std::int64_t>(TimeUtil::CurrentUnixTime());
  GiveBoxRewards(std::move(rewards));
  if (IsOnMysteryPage(*box)) AddTaskProgress(TaskConst::ADBox);
  return true;
}

bool MallSystem::BoxOneKeyGetReward() {
  const int openings = GetRewardRemainingTime();
  if (!model_->IsBuyForeverPrivilege || openings == 0) return false;
  model_->BoxLastWatchAdTime = Saturate<std::int64_t>(TimeUtil::CurrentUnixTime());
  AddTaskProgress(TaskConst::ADBox, openings);
  GiveBoxRewards(OpenMany(openings));
  return true;
}

// The count chosen may be a day old: a new day's refill can leave fewer boxes than the day before, when a pass bought
// that day had added some. Cards neither start the cooldown nor count for the tasks.
bool MallSystem::ConsumeSkipAdCardForReward(int amount) {
  model_->UpdateBoxAdInfo();
  if (amount > GetRewardRemainingTime() || !ItemHelper::UseItem(kVoucherItemId, amount)) return false;
  GiveBoxRewards(OpenMany(amount));
  return true;
}

void MallSystem::GiveBoxRewards(Rewards rewards) {
  onGetReward(std::move(rewards));
  model_->SaveData();
  SendOnceKept(WatchBoxAdSucEvent{});
}

}  // namespace Game
