// The account's four talent trees: their nodes, built once from the tables and the saved levels.
#pragma once

#include <memory>
#include <span>

#include "game/companions/talent_tree/talent_node.h"
#include "game/companions/talent_tree/talent_tree_model.h"
#include "game/state/bag/item.h"

namespace Game {

class TalentTreeSystem : public AbstractSystem {
 public:
  // In table order.
  std::vector<TalentNode*> GetTalentNodeListByType(cfg::TalentTreeType type) const;
  // By Pos, with null in the cells that hold no node.
  std::vector<TalentNode*> GetTalentNodeShowListByType(cfg::TalentTreeType type) const;
  // The highest Pos.
  int GetTalentNodeMaxNum(cfg::TalentTreeType type) const;
  // Null also for a row whose Logic names no kind.
  TalentNode* GetTalentNodeById(int id) const;
  int GetTalentNodeLvl(int id) const { return model_->talentDict.GetOr(id); }

  bool IsFitPreCondition(std::span<const cfg::TalentTreeCondition> conditions) const;
  bool CheckIsTalentLvlSatisfy(int id, int lvl) const;
  bool CheckTalentNodeIsActive(int id) const { return CheckIsTalentLvlSatisfy(id, 1); }

  bool Upgrade(int id);
  // A node reports its new level.
  void OnTalentUpgrade(int id, int lvl, cfg::TalentTreeType type);
  // Unlearns a whole tree and gives back all that it cost.
  void Reset(cfg::TalentTreeType type);
  // Turns the items into experience; true when any could be.
  bool OneKeyUseItem(std::span<const Item* const> items);
  // Reports how many nodes have reached each level.
  void CheckTask() const;

  void SetDanyaoDiscountTalentNodeID(int id) { danyaoDiscountNodeId_ = id; }
  // The level of the learned node that makes elixirs cheaper, or null.
  const cfg::TalentTreeUpgradeCfg* GetDanyaoDiscountTalentCfg() const;

  // Levels changed. At an upgrade this comes before the new effect, and before the cost is taken.
  EventField<> TalentUpdate;

 private:
  void OnInit() override;
  void OnDataChange(cfg::TalentTreeType type);

  TalentTreeModel* model_ = nullptr;
  OrderedMap<int, std::unique_ptr<TalentNode>> nodes_;
  int danyaoDiscountNodeId_ = 0;
};

}  // namespace Game
