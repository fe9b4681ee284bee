/*
 * Draws one row of the level pass and handles the tap that claims it. UpdateViews stores the index
 * first, because the drawing steps and the tap handler find their table row by it. ClaimKind
 * settles what the button offers from the claim records and the purchase state, both for drawing
 * and again at the tap. A claim updates the records before it sends the refresh event, so that
 * listeners read the new state.
 */
#include "game/mall/level_pass/upgrade_reward_grid_item_holder.h"

#include "config/config_manager.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/mall/mall_system.h"
#include "game/mall/store/store_widgets.h"

namespace Game {
namespace {

// What a level's button does, once the level is reached.
enum class UpgradeRewardType { None, Basic, Hint, Extra, All };

const std::vector<cfg::UpgradeRewardContentCfg>& Levels() {
  return ConfigManager::Tables().UpgradeRewardContent.DataList;
}

int PlayerLevel() {
  return GetModel<VitalSpiritModel>().Level;
}

// The extra record is asked first: once it is set, nothing is left to claim. With the pass bought,
// a level whose basic reward is taken gives Extra and an untouched one All; without it, they give
// Hint and Basic. The player's level is not checked here, so callers compare it themselves.
UpgradeRewardType ClaimKind(int level) {
  using enum UpgradeRewardType;
  const MallModel& model = GetModel<MallModel>();
  if (model.UpgradeRewardExtraDict.GetOr(level)) return None;
  const bool hasBasic = model.UpgradeRewardBasicDict.GetOr(level);
  if (model.GetUpgradeRewardStats()) return hasBasic ? Extra : All;
  return hasBasic ? Hint : Basic;
}

// Expects Basic, Extra or All. None and Hint would pass both tests below and claim everything.
void Claim(const cfg::UpgradeRewardContentCfg& row, UpgradeRewardType kind) {
  OrderedMap<int, int> rewards;
  const auto add = [&rewards](const cfg::item::Simple& reward) {
    // Rewards of the same item are summed, so 5 from the basic reward and 3 from an extra one are
    // shown as one entry of 8.
    rewards[reward.Id] = SaturatingAdd(rewards.GetOr(reward.Id), reward.Num);
  };
  if (kind != UpgradeRewardType::Extra) {
    add(row.BasicReward);
    GetSystem<MallSystem>().SetBasicUpgradeRewardStatus(row.Level);
  }
  if (kind != UpgradeRewardType::Basic) {
    std::ranges::for_each(row.ExtraReward, add);
    GetSystem<MallSystem>().SetExtraUpgradeRewardStatus(row.Level);
  }
  SendEvent<UpgradeRewardRefreshEvent>();
  ShowGains({.items = std::move(rewards)});
}

}  // namespace

void UpgradeRewardSlot::Show(const cfg::item::Simple& reward, State state) {
  ShowGoods(*Goods, reward);
  Tick->SetActive(state == State::Claimed);
  Lock->SetActive(state == State::Locked);
  Glow->SetActive(state == State::Claimable);
}

void UpgradeRewardGridItemHolder::UpdateViews(const UpgradeRewardInfo& info, int index) {
  index_ = index;
  ShowTrack();
  SetItemInfos(info);
  SetGetRewardButtonStatus();
}

void UpgradeRewardGridItemHolder::ShowTrack() {
  const int level = Levels().at(index_).Level;
  LevelText->SetText(std::to_string(level));
  ConstImage->SetActive(index_ == 0);
  const bool hasNext = index_ + 1 < std::ssize(Levels());
  Progress->SetActive(hasNext);
  // The last level has no successor, and the lookup of the next row below would run past the
  // table.
  if (!hasNext) return;
  // At player level 12, a row for level 10 whose next is 20 gives (12 - 10) / (20 - 10) = 0.2. The
  // share is negative below the row's own level and above 1 past the next, hence the clamp.
  const float share =
      static_cast<float>(PlayerLevel() - level) / static_cast<float>(Levels()[index_ + 1].Level - level);
  Progress->SetProgress(std::clamp(share, 0.0F, 1.0F), "");
}

void UpgradeRewardGridItemHolder::SetItemInfos(const UpgradeRewardInfo& info) {
  using enum UpgradeRewardSlot::State;
  const cfg::UpgradeRewardContentCfg& row = Levels().at(index_);
  const auto unclaimed = PlayerLevel() >= row.Level ? Claimable : Waiting;
  BasicReward->Show(row.BasicReward, info.IsGetBasic ? Claimed : unclaimed);

  // Without the pass the extra slots are locked even on a level that is reached.
  const auto unclaimedExtra = GetModel<MallModel>().GetUpgradeRewardStats() ? unclaimed : Locked;
  ExtraRewardGroup->Fill<UpgradeRewardSlot>(row.ExtraReward, [&](UpgradeRewardSlot& slot, const auto& reward) {
    slot.Show(reward, info.IsGetExtra ? Claimed : unclaimedExtra);
  });
}

void UpgradeRewardGridItemHolder::SetGetRewardButtonStatus() {
  const int level = Levels().at(index_).Level;
  const bool isReached = PlayerLevel() >= level;
  const UpgradeRewardType kind = ClaimKind(level);
  const bool isDone = kind == UpgradeRewardType::None;
  ClaimableMark->SetActive(isReached && !isDone && kind != UpgradeRewardType::Hint);
  GetText->SetText(isDone ? "已\n领\n取" : isReached ? "领\n取" : "未\n达\n成");
  // The button stays tappable while the level is not reached or only the pass is lacking, so that
  // the tap can answer with a toast.
  GetButton->SetInteractable(!isDone);
  GetButton->GetComponent<Image>()->SetGrey(isDone);
  RedPoint->HandAddRegister(RedDotConst::UpgradeRewardLevelPath(level));
}

// The model is asked at the tap, so that a row that is not redrawn yet cannot pay twice.
void UpgradeRewardGridItemHolder::OnGetRewardButtonClick() const {
  const cfg::UpgradeRewardContentCfg& row = Levels().at(index_);
  if (PlayerLevel() < row.Level) return ShowToast("未达成任务目标");
  const UpgradeRewardType kind = ClaimKind(row.Level);
  if (kind == UpgradeRewardType::None) return ShowToast("已全部领取");
  if (kind == UpgradeRewardType::Hint) return ShowToast("购买飞升令以解锁额外奖励");
  Claim(row, kind);
}

}  // namespace Game
