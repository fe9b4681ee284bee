// One node of a talent tree: its level, what the next one asks for, and the lines that lead from it.
// What a learned node does is up to its kind.
#pragma once

#include <vector>

#include "config/core/talent.h"
#include "engine/core/ordered_map.h"
#include "game/namespace.h"

namespace Game {

struct TalentNodeLink {
  int dir = 0;
  bool isActive = false;
};

class TalentNode {
 public:
  virtual ~TalentNode() = default;

  // A learned node takes effect at once.
  virtual void Init(int parentCfgId, int lvl);

  const cfg::TalentTreeCfg& Row() const;
  // The row of its level, or of level 1 while it is not learned. Either is null where the table has none.
  const cfg::TalentTreeUpgradeCfg* Cfg() const { return cfg_; }
  const cfg::TalentTreeUpgradeCfg* NextLvlCfg() const { return nextLvlCfg_; }
  int ParentCfgId() const { return parentCfgId_; }
  int Lvl() const { return lvl_; }
  const std::vector<TalentNodeLink>& Links() const { return links_; }

  bool IsActive() const { return lvl_ > 0; }
  bool IsMaxLvl() const { return lvl_ == Row().MaxLvl; }
  // Those of the level it is at, not of the one to come.
  bool IsFitPreCondition() const;
  bool CanUpgrade() const;

  // Pays for the next level; false, and nothing changes, unless CanUpgrade.
  bool Upgrade();
  void UpdateLinks();
  // Adds all that its levels have cost, by item.
  void CalcAndAddUpgradeCost(OrderedMap<int, int>& costs) const;
  void Reset();

 protected:
  // Runs again at every upgrade.
  virtual void DoEffect() {}
  virtual void RemoveEffect() {}

 private:
  const cfg::TalentTreeUpgradeCfg* RowOfLevel(int level) const;
  void SetLvl(int lvl);

  const cfg::TalentTreeUpgradeCfg* cfg_ = nullptr;
  const cfg::TalentTreeUpgradeCfg* nextLvlCfg_ = nullptr;
  int parentCfgId_ = 0;
  int lvl_ = 0;
  std::vector<TalentNodeLink> links_;
};

}  // namespace Game
