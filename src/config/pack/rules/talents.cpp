/*
 * Checks the talent trees: the nodes one by one, then what nodes, levels, items and talents must
 * agree on. CheckTalents runs the checks, which only read the tables and report through the
 * Validator, so a refused node still reaches the later ones. CheckNode works out the ids of a
 * node's upgrade rows and hands each row to CheckLevel with the node's entry of kNodeKinds.
 * CheckExperience and CheckLifeTalents walk the upgrade rows themselves and go by ItemID_Ref.
 */
#include <climits>

#include "config/pack/rules/rules.h"
#include "config/schema.h"

namespace cfg::pack {
namespace {

// The upgrade row of a level has the id node ID * 100 + level, so level 3 of node 12 is row 1203.
constexpr int kIdsPerNode = 100;

// effect_values is a minimum, so a longer list passes. A null store turns off the attribute check
// in CheckLevel.
struct NodeKind {
  std::string_view logic;
  std::size_t effect_values = 0;
  // The constant that lists the attributes which the node's store keeps.
  std::vector<Role::AttrType> VerticalDefine::* store = nullptr;
};

constexpr NodeKind kNodeKinds[] = {
    {"TanlentAttrGF", 0, &VerticalDefine::GFAttrList},
    {"TanlentAttrZF", 0, &VerticalDefine::ZFAttrList},
    {"TanlentAttrFL", 0, &VerticalDefine::FLAttrList},
    {"TanlentAttrDY", 0, &VerticalDefine::DYAttrList},
    {"TanlentAttrDYDiscount", 0, &VerticalDefine::DYAttrList},
    {"TanlentAttrRole"},
    {"TalentEventAddAttr"},
    {"TalentEventRemoveGF", 1},
    {"TalentEventRemoveZF"},
    {"TalentEventUseFL", 1},
    {"TalentEventGFGiveTalent", 2},
};

// The Flag of a tree's experience, and the ChildSign of the items that turn into it.
struct Tree {
  TalentTreeType type;
  std::string_view flag, sign;
};

constexpr Tree kTrees[] = {{TalentTreeType::GFTREE, "treeGFExp", "GF"},
                           {TalentTreeType::ZFTREE, "treeZFExp", "ZF"},
                           {TalentTreeType::FLTREE, "treeFLExp", "FL"},
                           {TalentTreeType::DYTREE, "treeDYExp", "DY"}};

void CheckExperience(Validator& v, const Tree& tree) {
  const auto* experience = v.tables.Item.FindBy(&item::ItemCfg::Flag, tree.flag);
  if (!experience) return;
  v.Require(experience->MaxNum == 0, *experience, "MaxNum", "must be 0, or a reset loses some of its refund");
  for (const auto& level : v.tables.TalentTreeUpgrade) {
    if (!level.ItemID_Ref || level.ItemID_Ref->Type != tree.type) continue;
    v.Require(level.UpgradeCost.Id == experience->ID, level, "UpgradeCost", "must be its tree's experience, {}",
              experience->ID);
  }
  for (const auto& material : v.tables.Item) {
    if (material.ChildSign != tree.sign || material.BagType != 1) continue;
    v.Require(material.ExChangeRadio == 1 && material.ExChange.Id == experience->ID, material, "ExChange",
              "must turn each single piece into item {}", experience->ID);
  }
}

// Raises every node as far as the preconditions allow, as a player with endless experience would.
void CheckReachable(Validator& v) {
  // A node that is not in the map yet reads as level 0, so a precondition of level 1 or more on an
  // unknown node is never met.
  std::map<int, int> levels;
  // The row of the current level holds the preconditions of the next rise, and level 0 borrows the
  // row of level 1. For node 12, the rises to 1 and to 2 both read row 1201, and the rise to 3
  // reads row 1202.
  const auto canRise = [&](const TalentTreeCfg& node) {
    // Counted in 64 bits because an ID that CheckNode refused as too large still gets here, and
    // the product could overflow an int.
    const std::int64_t id = std::int64_t{node.ID} * kIdsPerNode + std::max(levels[node.ID], 1);
    const auto* row = v.tables.TalentTreeUpgrade.GetOrDefault(static_cast<int>(id));
    const auto isMet = [&](const TalentTreeCondition& need) { return levels[need.Id] >= need.Lvl; };
    return row && levels[node.ID] < node.MaxLvl && std::ranges::all_of(row->PreCondition, isMet);
  };
  const auto& nodes = v.tables.TalentTree;
  // The search starts again from the first node after each rise, since a new level can open a node
  // that was passed over before. Levels only go up and canRise stops at MaxLvl, so the loop ends.
  for (const TalentTreeCfg* node; (node = std::ranges::find_if(nodes, canRise)) != nodes.end();) ++levels[node->ID];
  for (const auto& node : nodes) {
    v.Require(levels[node.ID] >= node.MaxLvl, node, "MaxLvl", "can never be reached: the node stops at level {}",
              levels[node.ID]);
  }
}

// A life holds a talent once, so losing one that a soul or a node lent would lose it for its other source too.
void CheckLifeTalents(Validator& v) {
  std::set<int> lent;
  for (const auto& row : v.tables.SoulTalent) lent.insert(row.TalentID);
  // Maps a talent to the first node found to give it. The loop over Immortals reads this map, so
  // it must come after the map is filled.
  std::map<int, int> nodeOf;
  for (const auto& level : v.tables.TalentTreeUpgrade) {
    if (!level.ItemID_Ref || level.ItemID_Ref->Logic != "TalentEventGFGiveTalent" || level.EffectValue.size() < 2)
      continue;
    const int id = level.EffectValue[1];
    // Several levels of one node may give the same talent. If node 12 gives talent 501 at levels 1
    // and 2, both pass; if node 13 gives it too, its row is reported, because try_emplace keeps
    // 12.
    const bool isOwn = nodeOf.try_emplace(id, level.ItemID).first->second == level.ItemID;
    const bool isBorn =
        std::ranges::any_of(v.tables.Character, [id](const auto& row) { return Contains(row.ListTalent, id); });
    v.Require(isOwn && !isBorn && !lent.contains(id), level, "EffectValue", "talent {} has another source", id);
  }
  for (const auto& stage : v.tables.Immortals) {
    for (const int id : stage.AddTal) {
      v.Require(!lent.contains(id) && !nodeOf.contains(id), stage, "AddTal", "talent {} has another source", id);
    }
  }
  const auto isNegative = [](const Role::AddAttr& bonus) { return bonus.Value < 0; };
  for (const auto& talent : v.tables.Talent) {
    v.Require(std::ranges::none_of(talent.AddAttrs, isNegative) && std::ranges::none_of(talent.ToFabaoAttr, isNegative),
              talent, "AddAttrs", "a talent's bonuses cannot be below 0");
  }
}

void CheckLevel(Validator& v, const TalentTreeCfg& node, const NodeKind& kind, const TalentTreeUpgradeCfg& level) {
  // The row was found by its id alone, while other checks go by its ItemID, so the two must name
  // the same node.
  v.Require(level.ItemID == node.ID, level, "ItemID", "must be its node, {}", node.ID);
  v.Require(level.UpgradeCost.Num >= 1, level, "UpgradeCost", "must cost something");
  v.Require(level.EffectValue.size() >= kind.effect_values, level, "EffectValue", "needs {} value(s)",
            kind.effect_values);
  v.Require(kind.logic != "TanlentAttrDYDiscount" || !level.AddAttrs.empty(), level, "AddAttrs", "needs the discount");
  // The share of a technique's price that the node adds to its sale.
  v.Require(kind.logic != "TalentEventRemoveGF" || level.EffectValue.empty() || level.EffectValue[0] > 0, level,
            "EffectValue", "scales a reward, so it must be above 0");
  // Only TalentEventGFGiveTalent asks for two values, and the second is a talent. The size is
  // tested again because Require reports a short list but does not stop the method.
  if (kind.effect_values == 2 && level.EffectValue.size() >= 2) {
    v.Names(level, "EffectValue", level.EffectValue[1], v.tables.Talent);
  }
  for (const auto& attr : level.AddAttrs) {
    v.Require(!kind.store || Contains(v.constants.*kind.store, attr.Type), level, "AddAttrs",
              "{} is missing from the constant that lists this tree's attributes", EnumText(attr.Type));
  }
  for (const auto& condition : level.PreCondition) {
    const auto* other = v.Names(level, "PreCondition", condition.Id, v.tables.TalentTree);
    v.Require(!other || (other->Type == node.Type && condition.Lvl <= other->MaxLvl), level, "PreCondition",
              "must name a level that a node of the same tree can reach");
  }
}

void CheckNode(Validator& v, const TalentTreeCfg& node) {
  constexpr int kTopLevel = 5;
  v.Require(node.Pos >= 1, node, "Pos", "counts from 1");
  v.Require(!node.Name.empty() && node.Name.find('/') == std::string::npos, node, "Name", "must be a text without /");
  v.Require(node.Name != "物品", node, "Name", "is the name of the red dot of the tree's items");
  v.Sprite(node, "IconName", "TalentTreeAtlas", node.IconName);
  for (const auto& link : node.LinkInfo) {
    v.Require(link.Dir >= 1 && link.Dir <= 4, node, "LinkInfo", "Dir is 1 up, 2 right, 3 down or 4 left");
  }
  const auto* kind = std::ranges::find(kNodeKinds, node.Logic, &NodeKind::logic);
  // The first failure ends the chain and skips the levels, so kind is not dereferenced at the end
  // of the array. The ID must be below 2147483647 / 100 = 21474836: the largest allowed, 21474835,
  // gives level ids up to 2147483505, which still fit an int.
  if (!v.Require(kind != std::end(kNodeKinds), node, "Logic", "{} is no kind of node", node.Logic) ||
      !v.Require(node.ID > 0 && node.ID < INT_MAX / kIdsPerNode, node, "ID", "leaves no room for its levels' ids") ||
      !v.Require(node.MaxLvl >= 1 && node.MaxLvl <= kTopLevel, node, "MaxLvl", "must be from 1 to {}", kTopLevel)) {
    return;
  }
  for (int level = 1; level <= node.MaxLvl; ++level) {
    const auto* row = v.Names(node, "MaxLvl", node.ID * kIdsPerNode + level, v.tables.TalentTreeUpgrade);
    if (row) CheckLevel(v, node, *kind, *row);
  }
}

}  // namespace

void CheckTalents(Validator& v) {
  const auto& nodes = v.tables.TalentTree;
  for (const auto& node : nodes) CheckNode(v, node);
  // Positions and names are compared within a tree, so two trees may each have a node at Pos 1.
  v.Unique(nodes, "Pos", [](const auto& node) { return std::pair{node.Type, node.Pos}; });
  v.Unique(nodes, "Name", [](const auto& node) { return std::pair{node.Type, node.Name}; });
  for (const Tree& tree : kTrees) CheckExperience(v, tree);
  CheckReachable(v);
  CheckLifeTalents(v);
}

}  // namespace cfg::pack
