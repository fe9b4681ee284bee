/*
 * Carries out both directions of the fragment trade. A soul's row leads to its fragment through
 * PieceID, and the fragment's exchange entry leads to the all-purpose one. SoulConversion prices a
 * choice in Choose and spends it in Confirm; both trades end by sending SoulRefreshEvent, which
 * the level screen listens for.
 */
#include "game/items/souls/soul_fragments.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/items/souls/general_soul_system.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "game/state/shown_once_kept.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

constexpr int kHighestTargetLevel = 20;

}  // namespace

const cfg::item::ItemCfg& FragmentOf(const SoulBaseCfg& soul) {
  return ConfigManager::Tables().Item.Get(soul.PieceID);
}

const cfg::item::ItemCfg& AllPurposeFragmentOf(const SoulBaseCfg& soul) {
  return ConfigManager::Tables().Item.Get(FragmentOf(soul).ExChange.Id);
}

void DecomposeFragments(const SoulBaseCfg& soul) {
  if (!ItemHelper::ExChangeItem(soul.PieceID, ItemHelper::GetCount(soul.PieceID))) return ShowToast("碎片不足无法分解");
  SendOnceKept(SoulRefreshEvent{}, "成功分解");
}

SoulConversion::SoulConversion(const SoulBaseCfg& soul) : soul_(&soul) {
  Choose(1);
}

void SoulConversion::Choose(int levels) {
  const int level = GetModel<GeneralSoulModel>().getSoulLevel(soul_->ID);
  levels = std::max(1, std::min(levels, kHighestTargetLevel - level));
  // Starts at minus the held fragments, so only the shortfall remains. With 30 held and costs of
  // 20 and 25, two levels lack 15: holding 40 all-purpose ones exchanges 15, holding 10 offers all
  // 10 and keeps the old levels.
  int missing = -ItemHelper::GetCount(soul_->PieceID);
  for (int i = 0; i < levels; ++i)
    missing = SaturatingAdd(missing, GetSystem<GeneralSoulSystem>().getCurLevelNeedNum(level + i));

  const int held = ItemHelper::GetCount(AllPurposeFragmentOf(*soul_).ID);
  exchangeCount_ = std::clamp(missing, 0, held);
  if (held == 0 || missing > held) return;
  levels_ = levels;
  reachesLevels_ = true;
}

void SoulConversion::Confirm() const {
  const int allPurposeId = AllPurposeFragmentOf(*soul_).ID;
  if (exchangeCount_ == 0 && ItemHelper::GetItem(allPurposeId)) return ShowToast("无需兑换即可升级");
  // The all-purpose fragments must be spent first, so a refused payment adds nothing.
  if (!ItemHelper::UseItem(allPurposeId, exchangeCount_)) return ShowToast("碎片不足无法兑换");
  ItemHelper::AddItem(soul_->PieceID, exchangeCount_);
  AddTaskProgress(TaskConst::OmnipotentFragment);
  SendOnceKept(SoulRefreshEvent{}, "兑换成功");
}

}  // namespace Game
