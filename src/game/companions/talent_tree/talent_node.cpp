/*
 * Keeps a node's level and the two table rows that go with it. Level changes go through SetLvl,
 * and DoEffect or RemoveEffect runs after it, so that a kind sees the new level and row. An
 * upgrade also reports to TalentTreeSystem, which stores the level.
 */
#include "game/companions/talent_tree/talent_node.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

// The row of a level has the id node × 100 + level.
constexpr int kIdsPerNode = 100;

}  // namespace

void TalentNode::Init(int parentCfgId, int lvl) {
  // Set before SetLvl, which finds its rows by this ID.
  parentCfgId_ = parentCfgId;
  // Keeps the level within the node's own IDs: node 12 has 1201 to 1299, and level 100 would give
  // 1300, in the range of node 13.
  SetLvl(std::clamp(lvl, 0, kIdsPerNode - 1));
  if (IsActive()) DoEffect();
}

const cfg::TalentTreeCfg& TalentNode::Row() const {
  return ConfigManager::Tables().TalentTree.Get(parentCfgId_);
}

bool TalentNode::IsFitPreCondition() const {
  return cfg_ && GetSystem<TalentTreeSystem>().IsFitPreCondition(cfg_->PreCondition);
}

bool TalentNode::CanUpgrade() const {
  return nextLvlCfg_ && IsFitPreCondition() &&
         ItemHelper::IsEnough(nextLvlCfg_->UpgradeCost.Id, nextLvlCfg_->UpgradeCost.Num);
}

bool TalentNode::Upgrade() {
  if (!CanUpgrade()) return false;
  // A copy, because SetLvl moves nextLvlCfg_ on to the following row, or to null at the maximum.
  const cfg::item::Simple cost = nextLvlCfg_->UpgradeCost;
  SetLvl(lvl_ + 1);
  GetSystem<TalentTreeSystem>().OnTalentUpgrade(parentCfgId_, lvl_, Row().Type);
  DoEffect();
  ItemHelper::UseItem(cost.Id, cost.Num);
  return true;
}

void TalentNode::UpdateLinks() {
  const TalentTreeSystem& trees = GetSystem<TalentTreeSystem>();
  links_.clear();
  for (const auto& [dir, id, lvl] : Row().LinkInfo) links_.push_back({dir, trees.CheckIsTalentLvlSatisfy(id, lvl)});
}

void TalentNode::CalcAndAddUpgradeCost(OrderedMap<int, int>& costs) const {
  // At level 3, with rows costing 10, 20 and 30 of one item, this adds 60. A missing row adds
  // nothing.
  for (int level = lvl_; level >= 1; --level) {
    const cfg::TalentTreeUpgradeCfg* row = RowOfLevel(level);
    if (!row) continue;
    int& sum = costs[row->UpgradeCost.Id];
    sum = SaturatingAdd(sum, row->UpgradeCost.Num);
  }
}

void TalentNode::Reset() {
  if (!IsActive()) return;
  // The level goes to 0 first: the attribute nodes write their store again in RemoveEffect, and
  // write nothing only if the node is no longer active.
  SetLvl(0);
  RemoveEffect();
}

const cfg::TalentTreeUpgradeCfg* TalentNode::RowOfLevel(int level) const {
  const int id = SaturatingAdd(SaturatingMul(parentCfgId_, kIdsPerNode), level);
  return ConfigManager::Tables().TalentTreeUpgrade.GetOrDefault(id);
}

void TalentNode::SetLvl(int lvl) {
  // Assigned before IsMaxLvl is asked, which reads it.
  lvl_ = lvl;
  cfg_ = RowOfLevel(std::max(lvl, 1));
  nextLvlCfg_ = IsMaxLvl() ? nullptr : RowOfLevel(lvl + 1);
}

}  // namespace Game
