/*
 * Carries out a lucky draw: it checks that the player can pay, picks goods by weight, charges,
 * credits the goods and counts the task progress. The three public draws differ only in the
 * DrawKind they hand to Draw. Picking comes before charging, so a pool that yields nothing costs
 * nothing. The picks and the result stay in members, from which the result screens read them after
 * the call.
 */
#include "game/mall/lucky/lucky_system.h"

#include "config/kind_needed.h"
#include "engine/format/arithmetic.h"
#include "framework/utils/time_util.h"
#include "game/mall/rules/weighted_pick.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "game/state/luck/rule_streams.h"

namespace Game {

using cfg::Lucky::LuckyItemCfg;
using cfg::Lucky::LuckyPoolCfg;

namespace {

using Rows = std::vector<const LuckyItemCfg*>;

// The guarantee holds for every so many picks.
constexpr int kRoundSize = 10;

// ItemID_Ref is not null here, because LuckyPoolData leaves out goods without one.
bool IsSS(const LuckyItemCfg* goods) {
  return goods->ItemID_Ref->Quality == cfg::TypeQuality::SS;
}

// The SS goods that are missing take the places of the first picks that are not SS.
void GuaranteeAction(const LuckyPoolData& pool, std::span<const LuckyItemCfg*> round, RandomGenerator& luck) {
  Rows candidates;
  std::ranges::copy_if(pool.LuckyItemCfgs, std::back_inserter(candidates), IsSS);
  // With a minimum of 2 and one SS among the ten, 1 is missing: the first pick that is not SS is
  // replaced and the rest stay. A round that already has enough gives 0 or less and is left alone.
  auto missing = pool.Cfg->MinTenSSCount - std::ranges::count_if(round, IsSS);
  for (const LuckyItemCfg*& pick : round) {
    if (missing <= 0 || IsSS(pick)) continue;
    const LuckyItemCfg* replacement = PickByWeight(candidates, &LuckyItemCfg::TenWeight, luck);
    // With no SS goods to pick from, the round stays as it was drawn.
    if (!replacement) return;
    pick = replacement;
    --missing;
  }
}

// Empty when nothing in the pool has weight.
Rows DoLuckDraw(const LuckyPoolData& pool, int count) {
  RandomGenerator luck = RuleStreams::Next(Outcome::kLuckyDraw);
  Rows picks;
  while (std::ssize(picks) < count) {
    const LuckyItemCfg* pick = PickByWeight(pool.LuckyItemCfgs, &LuckyItemCfg::Weight, luck);
    if (!pick) return {};
    picks.push_back(pick);
    // Runs after picks 10, 20 and so on, each time over the last ten alone. A hundred draw is thus
    // checked in ten separate rounds, and a single draw never is.
    if (picks.size() % kRoundSize == 0) GuaranteeAction(pool, std::span(picks).last(kRoundSize), luck);
  }
  return picks;
}

// With merging, two picks of one item that bring 5 and 10 become one entry of 15, even if they
// come from different rows. Without it, each pick keeps its own entry, in the order drawn.
LuckySystem::Picks Tally(const Rows& rows, bool mergesItems) {
  LuckySystem::Picks picks;
  for (const LuckyItemCfg* row : rows) {
    const auto same = mergesItems ? std::ranges::find(picks, row->ItemID, &LuckyItemCfg::ItemID) : picks.end();
    if (same != picks.end()) {
      same->FinalRewardNum = SaturatingAdd(same->FinalRewardNum, row->RewardNum);
    } else {
      picks.emplace_back(*row).FinalRewardNum = row->RewardNum;
    }
  }
  return picks;
}

bool UseItemEnough(cfg::item::Simple cost) {
  return ItemHelper::UseItem(cost.Id, cost.Num);
}

}  // namespace

// The pointers to members choose the price columns of the pool's row; cost1 is tried before cost2.
struct LuckySystem::DrawKind {
  int count;
  cfg::item::Simple LuckyPoolCfg::* cost1;
  cfg::item::Simple LuckyPoolCfg::* cost2;
};

void LuckySystem::OnInit() {
  model_ = &GetModel<LuckyModel>();
}

LuckyDrawResult LuckySystem::OneLuckyDraw(int poolId) {
  return result_ = Draw(poolId, {1, &LuckyPoolCfg::OneCost, &LuckyPoolCfg::OneCost2});
}

LuckyDrawResult LuckySystem::TenLuckyDraw(int poolId) {
  return result_ = Draw(poolId, {10, &LuckyPoolCfg::TenCost, &LuckyPoolCfg::TenCost2});
}

LuckyDrawResult LuckySystem::HundredLuckyDraw(int poolId) {
  return result_ = Draw(poolId, {100, &LuckyPoolCfg::HundredCost, &LuckyPoolCfg::HundredCost2});
}

LuckyDrawResult LuckySystem::Draw(int poolId, const DrawKind& kind) {
  LuckyPoolData* pool = model_->GetLuckyPoolData(poolId);
  if (!pool) return LuckyDrawResult::Error;
  Cost1 = pool->Cfg->*kind.cost1;
  Cost2 = pool->Cfg->*kind.cost2;
  // Only a single draw can be free. The answer is kept, as it decides both the check of funds and
  // the charge.
  const bool isFree = kind.count == 1 && IsHaveFreeTime(poolId);
  if (!isFree && !CheckIsItemEnough(Cost1) && !CheckIsItemEnough(Cost2)) return LuckyDrawResult::NotEnough;

  // Of the counts 1, 10 and 100, only the last is above kRoundSize and merges its items.
  picks_ = Tally(DoLuckDraw(*pool, kind.count), kind.count > kRoundSize);
  if (picks_.empty()) return LuckyDrawResult::Error;
  // A free draw is paid for with the time stamp. Otherwise cost2 is tried only when cost1 could
  // not be taken, and goods are credited only after one of them was.
  if (isFree) {
    pool->SetLastFreeUseTime(Saturate<std::int64_t>(TimeUtil::CurrentUnixTime()));
  } else if (!UseItemEnough(Cost1) && !UseItemEnough(Cost2)) {
    return LuckyDrawResult::Error;
  }
  for (const LuckyItemCfg& pick : picks_) ItemHelper::AddItem(pick.ItemID, pick.FinalRewardNum);
  AddTaskProgress(TaskConst::DrawCard, kind.count);
  return LuckyDrawResult::Success;
}

// An unknown pool has no free draw. One that was never drawn from counts its wait from 0, the
// start of Unix time.
bool LuckySystem::IsHaveFreeTime(int poolId) const {
  const LuckyPoolData* pool = model_->GetLuckyPoolData(poolId);
  return pool &&
         TimeUtil::CurrentUnixTime() - pool->LastFreeUseTime() >= MORVATH_TAKE_AS(Period, *pool->Cfg, FreeRecoverTime);
}

std::int64_t LuckySystem::GetLastFreeTime(int poolId) const {
  const LuckyPoolData* pool = model_->GetLuckyPoolData(poolId);
  return pool ? pool->LastFreeUseTime() : 0;
}

bool LuckySystem::CheckIsItemEnough(cfg::item::Simple cost) {
  return ItemHelper::IsEnough(cost.Id, cost.Num);
}

}  // namespace Game
