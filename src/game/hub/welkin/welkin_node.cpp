/*
 * Derives a node's status from its level, its parent's status and, for a WelkinAddAttrNode, the
 * conditions of its row.
 */
#include "game/hub/welkin/welkin_node.h"

#include "game/hub/welkin/welkin_system.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

// A closed node is Lock whatever its Level, so a saved level of 1 gives no bonus while a condition
// fails.
void WelkinNode::Init() {
  if (CheckUnLock()) {
    RefreshStatus();
  } else {
    Status = WelkinLevelStatus::Lock;
  }
}

void WelkinNode::RefreshStatus() {
  Status = Level != 0 ? WelkinLevelStatus::MaxLeve : WelkinLevelStatus::UnLock;
}

bool WelkinNode::CheckUnLock() const {
  return !LastNode || LastNode->IsLearned();
}

bool WelkinAddAttrNode::CheckUnLock() const {
  return WelkinSystem::CheckUnLock(Cfg) && WelkinNode::CheckUnLock();
}

void WelkinAddAttrNode::DoEffect() const {
  if (IsLearned()) CurrentLife().AllAttrsCtrl.AddValueByList(Cfg.AddAttrToRole, "Welkin");
}

}  // namespace Game
