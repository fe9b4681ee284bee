/*
 * Checks the nodes of the talent trees and the rows for their levels. CheckNode looks up the
 * node's kind by its Logic, works out the id of each level's row from the node's ID, and hands the
 * row to CheckLevel, which applies that kind's demands. CheckTalents then compares the nodes with
 * one another and makes sure that each upgrade row names an existing node.
 */
#include <climits>

#include "config/schema.h"
#include "pack/rules/rules.h"

namespace cfg::pack {
namespace {

// Level 3 of node 12 is row 1203 of TalentTreeUpgrade.
constexpr int kIdsPerNode = 100;

// `effect_values` is the least number of values, not an exact one. A null `store` puts no limit on
// the attributes.
struct NodeKind {
  std::string_view logic;
  std::size_t effect_values = 0;
  // The constant that lists the attributes which the node's store keeps.
  std::vector<Role::AttrType> VerticalDefine::* store = nullptr;
};

// A node whose Logic is not listed here is reported, and CheckNode then skips its levels.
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

void CheckLevel(Validator& v, const TalentTreeCfg& node, const NodeKind& kind, const TalentTreeUpgradeCfg& level) {
  v.Require(level.ItemID == node.ID, level, "ItemID", "must be its node, {}", node.ID);
  v.Require(level.UpgradeCost.Num >= 1, level, "UpgradeCost", "must cost something");
  v.Require(level.EffectValue.size() >= kind.effect_values, level, "EffectValue", "needs {} value(s)",
            kind.effect_values);
  // A failed Require does not stop this function, so the size is tested again before the second
  // value is read as a talent's id.
  if (kind.effect_values == 2 && level.EffectValue.size() >= 2) {
    v.Names(level, "EffectValue", level.EffectValue[1], v.tables.Talent);
  }
  for (const auto& attr : level.AddAttrs) {
    v.Require(!kind.store || Contains(v.constants.*kind.store, attr.Type), level, "AddAttrs",
              "{} is missing from the constant that lists this tree's attributes", EnumText(attr.Type));
  }
  for (const auto& condition : level.PreCondition) {
    const auto* other = v.Names(level, "PreCondition", condition.Id, v.tables.TalentTree);
    // An unknown node was already reported by Names; testing `other` first avoids both a second
    // finding and a null access.
    v.Require(!other || (other->Type == node.Type && condition.Lvl <= other->MaxLvl), level, "PreCondition",
              "must name a level that a node of the same tree can reach");
  }
}

void CheckNode(Validator& v, const TalentTreeCfg& node) {
  constexpr int kTopLevel = 5;
  v.Require(node.Pos >= 1, node, "Pos", "counts from 1");
  v.Require(!node.Name.empty() && node.Name.find('/') == std::string::npos, node, "Name", "must be a text without /");
  v.Sprite(node, "IconName", "TalentTreeAtlas", node.IconName);
  for (const auto& link : node.LinkInfo) {
    v.Require(link.Dir >= 1, node, "LinkInfo", "Dir counts from 1");
    v.Names(node, "LinkInfo", link.Id, v.tables.TalentTree);
  }
  const auto* kind = std::ranges::find(kNodeKinds, node.Logic, &NodeKind::logic);
  // The chain stops at the first failure, since the loop below relies on all three: it
  // dereferences `kind`, and the largest ID allowed, 21474835, gives row ids up to 2147483505,
  // which still fit an int.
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
  v.Unique(nodes, "Pos", [](const auto& node) { return std::pair{node.Type, node.Pos}; });
  v.Unique(nodes, "Name", [](const auto& node) { return std::pair{node.Type, node.Name}; });
  for (const auto& level : v.tables.TalentTreeUpgrade) v.Names(level, "ItemID", level.ItemID, nodes);
}

}  // namespace cfg::pack
