/*
 * Builds the talent nodes from the table, owns them, and keeps their levels in TalentTreeModel. An
 * upgrade passes through the node, which calls back OnTalentUpgrade once its level has risen; a
 * reset goes over a whole tree and gives back what it cost. Both end in OnDataChange, which saves,
 * works out the tree's links again and then tells the listeners.
 */
#include "game/companions/talent_tree/talent_tree_system.h"

#include "config/config_manager.h"
#include "game/companions/level_tasks.h"
#include "game/companions/talent_tree/attr_nodes.h"
#include "game/companions/talent_tree/event_nodes.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

// Gives each kind a plain function of the same signature, so that a constexpr table can hold them
// all.
template <class Kind>
std::unique_ptr<TalentNode> Make() {
  return std::make_unique<Kind>();
}

struct NodeKind {
  std::string_view logic;
  std::unique_ptr<TalentNode> (*make)();
};

// The names must match the table's Logic column exactly. A new kind needs its entry here, or its
// rows get no node.
constexpr NodeKind kNodeKinds[] = {
    {"TanlentAttrGF", &Make<TanlentAttrGF>},
    {"TanlentAttrZF", &Make<TanlentAttrZF>},
    {"TanlentAttrFL", &Make<TanlentAttrFL>},
    {"TanlentAttrDY", &Make<TanlentAttrDY>},
    {"TanlentAttrRole", &Make<TanlentAttrRole>},
    {"TalentEventRemoveGF", &Make<TalentEventRemoveGF>},
    {"TalentEventRemoveZF", &Make<TalentEventRemoveZF>},
    {"TalentEventUseFL", &Make<TalentEventUseFL>},
    {"TalentEventGFGiveTalent", &Make<TalentEventGFGiveTalent>},
    {"TanlentAttrDYDiscount", &Make<TanlentAttrDYDiscount>},
    {"TalentEventAddAttr", &Make<TalentEventAddAttr>},
};

}  // namespace

void TalentTreeSystem::OnInit() {
  model_ = &GetModel<TalentTreeModel>();
  for (const cfg::TalentTreeCfg& row : ConfigManager::Tables().TalentTree) {
    const auto* kind = std::ranges::find(kNodeKinds, row.Logic, &NodeKind::logic);
    if (kind == std::end(kNodeKinds)) continue;
    // The first row with an ID wins: a repeated one makes a node that is dropped without Init, so
    // no effect is applied twice.
    const auto [node, isNew] = nodes_.try_emplace(row.ID, kind->make());
    if (isNew) node->second->Init(row.ID, GetTalentNodeLvl(row.ID));
  }
  // A second pass, because a link asks for the level of another node, which may not exist yet
  // while the first loop runs.
  for (const auto& [id, node] : nodes_) node->UpdateLinks();
}

// The pointers are only lent; nodes_ keeps the ownership.
std::vector<TalentNode*> TalentTreeSystem::GetTalentNodeListByType(cfg::TalentTreeType type) const {
  std::vector<TalentNode*> tree;
  for (const auto& [id, node] : nodes_) {
    if (node->Row().Type == type) tree.push_back(node.get());
  }
  return tree;
}

std::vector<TalentNode*> TalentTreeSystem::GetTalentNodeShowListByType(cfg::TalentTreeType type) const {
  std::vector<TalentNode*> grid;
  for (TalentNode* node : GetTalentNodeListByType(type)) {
    // Sized at the first node, so a tree without nodes gives an empty list and not a grid of
    // nulls.
    if (grid.empty()) grid.resize(GetTalentNodeMaxNum(type));
    // Pos counts from 1: Pos 3 goes to index 2, and a Pos below 1 gets no cell. Places nobody
    // takes stay null, which ItemTalentNode draws blank.
    if (node->Row().Pos >= 1) grid[node->Row().Pos - 1] = node;
  }
  return grid;
}

// Reads the table and not nodes_, so rows whose kind is unknown still count towards the size.
int TalentTreeSystem::GetTalentNodeMaxNum(cfg::TalentTreeType type) const {
  int highest = 0;
  for (const cfg::TalentTreeCfg& row : ConfigManager::Tables().TalentTree) {
    if (row.Type == type) highest = std::max(highest, row.Pos);
  }
  return highest;
}

TalentNode* TalentTreeSystem::GetTalentNodeById(int id) const {
  const auto* node = nodes_.TryGet(id);
  return node ? node->get() : nullptr;
}

// An empty list of conditions is met.
bool TalentTreeSystem::IsFitPreCondition(std::span<const cfg::TalentTreeCondition> conditions) const {
  return std::ranges::all_of(conditions,
                             [this](const auto& need) { return CheckIsTalentLvlSatisfy(need.Id, need.Lvl); });
}

bool TalentTreeSystem::CheckIsTalentLvlSatisfy(int id, int lvl) const {
  const TalentNode* node = GetTalentNodeById(id);
  // A node that does not exist satisfies no level, not even 0.
  return node && node->Lvl() >= lvl;
}

bool TalentTreeSystem::Upgrade(int id) {
  TalentNode* node = GetTalentNodeById(id);
  return node && node->Upgrade();
}

// The node already has its new level here, so the links worked out in OnDataChange take it into
// account.
void TalentTreeSystem::OnTalentUpgrade(int id, int lvl, cfg::TalentTreeType type) {
  model_->talentDict[id] = lvl;
  OnDataChange(type);
  AddTaskProgress(TaskKey(TaskConst::TalentLevel, lvl));
}

void TalentTreeSystem::Reset(cfg::TalentTreeType type) {
  const std::vector<TalentNode*> tree = GetTalentNodeListByType(type);
  if (tree.empty()) return;
  OrderedMap<int, int> refund;
  for (TalentNode* node : tree) {
    // Must come before Reset, as it counts down from the current level. Costs are pooled by item:
    // nodes that took 30 and 50 of the same one lead to a single AddItem of 80.
    node->CalcAndAddUpgradeCost(refund);
    node->Reset();
    model_->talentDict[node->ParentCfgId()] = 0;
  }
  for (const auto& [item, count] : refund) ItemHelper::AddItem(item, count);
  OnDataChange(type);
}

bool TalentTreeSystem::OneKeyUseItem(std::span<const Item* const> items) {
  if (items.empty()) {
    ShowToast("无物品可使用");
    return false;
  }
  bool anyUsed = false;
  // The |= does not short-circuit, so every item is exchanged even after one has succeeded. Each
  // exchange is told not to save, and one SaveData follows for all of them.
  for (const Item* item : items) anyUsed |= ItemHelper::ExChangeItem(item->ID, item->LeftNum, false);
  ItemHelper::SaveData();
  return anyUsed;
}

void TalentTreeSystem::CheckTask() const {
  std::vector<int> levels;
  for (const auto& [id, level] : model_->talentDict) levels.push_back(level);
  ReportLevelCounts(TaskConst::TalentLevel, levels);
}

// The discount node sets the ID to its own when it takes effect and to 0 when it is reset. An ID
// that finds no node gives null, so callers have to check.
const cfg::TalentTreeUpgradeCfg* TalentTreeSystem::GetDanyaoDiscountTalentCfg() const {
  const TalentNode* node = GetTalentNodeById(danyaoDiscountNodeId_);
  return node ? node->Cfg() : nullptr;
}

void TalentTreeSystem::OnDataChange(cfg::TalentTreeType type) {
  model_->SaveData();
  // Done before the trigger, so that listeners who redraw find the new links.
  for (TalentNode* node : GetTalentNodeListByType(type)) node->UpdateLinks();
  TalentUpdate.Trigger();
}

}  // namespace Game
