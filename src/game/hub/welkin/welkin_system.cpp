/*
 * Builds the star map from the saved levels and the config rows, and learns nodes against items
 * from the bag. InIt creates the nodes, which all start as Lock; InitNodes then sets their
 * statuses, and IsLearned, GetCurId and the bonuses are meaningful only after that pass.
 * UpLevelById raises the level in both the node and the model, brings the statuses up to date,
 * pays, saves and then tells the screens.
 */
#include "game/hub/welkin/welkin_system.h"

#include <algorithm>

#include "config/config_manager.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/shown_once_kept.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

using cfg::welkin::WelkinCfg;
using cfg::welkin::WelkinKind;

// Nothing for a difficulty that the main story does not have.
std::optional<bool> HasPassedDifficulty(int diffSet) {
  const cfg::LockCfg* row = ConfigManager::Tables().Lock.FindBy(&cfg::LockCfg::DiffSet, diffSet);
  if (!row) return std::nullopt;
  return UserDataManager::Instance().HasSeenPlot(row->PassPlotID);
}

bool HasClearedFloor(int floor) {
  return GetModel<MysteryModel>().HasPassed(floor);
}

bool HasReachedLevel(int level) {
  return GetModel<VitalSpiritModel>().Level >= level;
}

std::unique_ptr<WelkinNode> MakeNode(const WelkinCfg& row, int level) {
  if (row.NodeType == "WelkinAddAttrNode") return std::make_unique<WelkinAddAttrNode>(row, level);
  return std::make_unique<WelkinNode>(row, level);
}

}  // namespace

void WelkinSystem::InIt() {
  model_ = &GetModel<WelkinModel>();
  // Destroys the old nodes, so pointers from GetWelkinNodeById or GetCurNodeList must not be kept
  // across this call.
  nodes_.clear();
  // Ids already reached through an earlier row's NextIDList are skipped, so the model must list a
  // parent before its children; a child met first would become a root without a LastNode.
  for (const auto& [id, level] : model_->WelkinNodeLevelDict) CreateWelkinNode(id, nullptr);
}

// A node that several rows lead to belongs to the first that reaches it.
const WelkinNode* WelkinSystem::CreateWelkinNode(int id, const WelkinNode* parent) {
  const WelkinCfg* row = ConfigManager::Tables().Welkin.GetOrDefault(id);
  if (!row || nodes_.contains(id)) return nullptr;
  // The node is entered before its children are made, which keeps parents first in nodes_ and
  // stops a loop of ids from recursing forever. The reference stays good while nodes_ grows, since
  // the map holds pointers.
  WelkinNode& node = *(nodes_[id] = MakeNode(*row, model_->WelkinNodeLevelDict.GetOr(id)));
  node.LastNode = parent;
  for (const int childId : row->NextIDList) {
    if (const WelkinNode* child = CreateWelkinNode(childId, &node)) node.NextNodeList.push_back(child);
  }
  return &node;
}

void WelkinSystem::WelkinNodeInit() {
  InitNodes();
  SendEvent(WelkinNoedRefreshEvent{});
}

void WelkinSystem::InitNodes() {
  // One pass is enough because parents come first: a parent's fresh status is there when its child
  // reads it.
  for (const auto& [id, node] : nodes_) node->Init();
}

const WelkinNode* WelkinSystem::GetWelkinNodeById(int id) const {
  const auto* node = nodes_.TryGet(id);
  return node ? node->get() : nullptr;
}

std::vector<const WelkinNode*> WelkinSystem::GetCurNodeList(int bagLevel) const {
  std::vector<const WelkinNode*> list;
  for (const auto& [id, node] : nodes_) {
    if (node->Cfg.BagLevel == bagLevel) list.push_back(node.get());
  }
  return list;
}

WelkinSystem::TopIndex WelkinSystem::GetCurTopIndex() const {
  std::vector<const WelkinNode*> gates;
  for (const auto& [id, node] : nodes_) {
    if (node->IsBreakThrough()) gates.push_back(node.get());
  }
  std::ranges::stable_sort(gates, {}, [](const WelkinNode* gate) { return gate->Cfg.BagLevel; });

  // The first breakthrough is the root, which closes no stage.
  const auto next = std::ranges::find_if(gates, [](const WelkinNode* gate) { return gate->Level != 1; });
  // With the root and one gate learned, passed is 2 and the index is 1, the second stage. With the
  // root and three gates all learned, passed is 4 and the index is 2, which keeps the last stage
  // on show.
  const int passed = static_cast<int>(next - gates.begin());
  if (next == gates.end()) return {.found = false, .index = passed - 2};
  return {.found = true, .index = std::max(0, passed - 1)};
}

int WelkinSystem::GetCurId() const {
  const auto [found, index] = GetCurTopIndex();
  // Index 0 is the stage whose rows have BagLevel 1.
  const auto stage = GetCurNodeList(index + 1);
  if (!found || stage.empty()) return kNoNode;
  const auto next = std::ranges::find_if_not(stage, &WelkinNode::IsLearned);
  return (next == stage.end() ? stage.front() : *next)->Cfg.ID;
}

bool WelkinSystem::CheckUnLock(const WelkinCfg& row) {
  if (row.WelkinType.empty()) return false;
  const auto& condition = row.WelkinType.back();
  switch (condition.Kind) {
    case WelkinKind::WelkinPlotType:
      // A difficulty without a Lock row keeps the node locked here, while CheckWelkinCondition
      // lets such a difficulty pass.
      return HasPassedDifficulty(condition.Difficult).value_or(false);
    case WelkinKind::WelkinMysteryType:
      return HasClearedFloor(condition.Difficult);
    case WelkinKind::WelkinSoulLevelType:
      return HasReachedLevel(condition.Level);
  }
  return false;
}

bool WelkinSystem::CheckWelkinCondition() const {
  if (GetCurId() != WelkinModel::kFirstNodeId) return true;
  constexpr int kAny = -1;
  const std::vector<int>& needs = ConfigManager::Constants().WelkinCondition;
  // The list holds difficulty, floor and level, and -1 waives one. The difficulty is written from
  // 1: {2, -1, 10} asks for difficulty 1 passed and level 10, whatever the floor.
  const int difficultyFromOne = needs.at(0);
  const int floor = needs.at(1);
  const int level = needs.at(2);
  return (difficultyFromOne == kAny || HasPassedDifficulty(SaturatingSub(difficultyFromOne, 1)).value_or(true)) &&
         (floor == kAny || HasClearedFloor(floor)) && (level == kAny || HasReachedLevel(level));
}

bool WelkinSystem::GetIsCanUpByCfg(const WelkinCfg& row) {
  return std::ranges::all_of(row.Expend, [](const auto& cost) { return ItemHelper::IsEnough(cost.Id, cost.Num); });
}

void WelkinSystem::UpLevelById(int id) {
  WelkinNode& node = *nodes_.at(id);
  // The cost is checked before anything changes, so a shortage leaves level, bag and save as they
  // were. Whether the node is open is for the caller to know.
  if (!GetIsCanUpByCfg(node.Cfg)) {
    ShowToast("道具不足");
    return;
  }
  model_->WelkinNodeLevelDict[id] = ++node.Level;
  node.RefreshStatus();
  InitNodes();
  for (const auto& cost : node.Cfg.Expend) ItemHelper::UseItem(cost.Id, cost.Num, false);
  ItemHelper::SaveData();
  model_->SaveData();
  // The level and what paid for it are on the disk before any screen shows them.
  SendOnceKept(WelkinNoedRefreshEvent{.IsNeedCreate = node.IsBreakThrough(),
                                      .IsPlayEffect = !node.IsBreakThrough(),
                                      .NodeId = id,
                                      .Str = (node.IsBreakThrough() ? "突破成功" : "修炼成功") + node.Cfg.AddAttrDesc});
}

OrderedMap<cfg::Role::AttrType, int> WelkinSystem::GetCurActivateAttrDict() const {
  OrderedMap<cfg::Role::AttrType, int> sums;
  for (const auto& [id, node] : nodes_) {
    if (!node->IsLearned()) continue;
    for (const auto& bonus : node->Cfg.AddAttrToRole)
      sums[bonus.Type] = SaturatingAdd(sums.GetOr(bonus.Type), bonus.Value);
  }
  return sums;
}

void WelkinSystem::InitEachGame() const {
  // Nodes still at Lock add nothing, so the statuses must be current when a life begins.
  for (const auto& [id, node] : nodes_) node->DoEffect();
}

}  // namespace Game
