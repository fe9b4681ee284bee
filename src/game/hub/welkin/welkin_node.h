// One node of the welkin. It opens once the node before it is learned.
#pragma once

#include <vector>

#include "config/feature/welkin.h"
#include "game/namespace.h"

namespace Game {

enum class WelkinLevelStatus { Lock, UnLock, MaxLeve };

class WelkinNode {
 public:
  WelkinNode(const cfg::welkin::WelkinCfg& row, int level) : Cfg(row), Level(level) {}
  virtual ~WelkinNode() = default;

  // Works out the status. The parent's must be current.
  void Init();
  // The same for a node that is known to be open.
  void RefreshStatus();
  // What the node gives to a life that begins.
  virtual void DoEffect() const {}

  bool IsLearned() const { return Status == WelkinLevelStatus::MaxLeve; }
  bool IsBreakThrough() const { return Cfg.WelkinStateType == cfg::welkin::WelkinStateType::StateBreakThroughType; }

  const cfg::welkin::WelkinCfg& Cfg;
  int Level = 0;
  WelkinLevelStatus Status = WelkinLevelStatus::Lock;
  const WelkinNode* LastNode = nullptr;
  std::vector<const WelkinNode*> NextNodeList;

 protected:
  virtual bool CheckUnLock() const;
};

// A node that also has conditions of its own, and a bonus.
class WelkinAddAttrNode final : public WelkinNode {
 public:
  using WelkinNode::WelkinNode;

  void DoEffect() const override;

 private:
  bool CheckUnLock() const override;
};

}  // namespace Game
