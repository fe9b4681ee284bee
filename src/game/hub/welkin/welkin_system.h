// The rules of the welkin: nodes are learned one after another, and a breakthrough closes each stage.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/architecture/architecture.h"
#include "game/hub/welkin/welkin_model.h"
#include "game/hub/welkin/welkin_node.h"

namespace Game {

// The statuses changed. With the fields left alone it is a plain refresh.
struct WelkinNoedRefreshEvent {
  bool IsNeedCreate = false;  // a breakthrough was learned
  bool IsPlayEffect = false;  // a common node was learned
  int NodeId = 0;
  std::string Str;  // what to tell the player
};

class WelkinSystem : public AbstractSystem {
 public:
  static constexpr int kNoNode = -1;

  struct TopIndex {
    bool found = false;  // false once the welkin is complete
    int index = 0;       // the stage to show, from 0
  };

  // Builds the nodes from the model.
  void InIt();
  // Works out every status. They depend on the story, the mystery floors and the level, so screens call this first.
  void WelkinNodeInit();

  // Null for an unknown id.
  const WelkinNode* GetWelkinNodeById(int id) const;
  std::vector<const WelkinNode*> GetCurNodeList(int bagLevel) const;
  TopIndex GetCurTopIndex() const;
  // The node to learn next, or kNoNode.
  int GetCurId() const;

  // Whether a row's conditions hold. Only the last one counts, and none means locked.
  static bool CheckUnLock(const cfg::welkin::WelkinCfg& row);
  // Whether the home screen shows the entry.
  bool CheckWelkinCondition() const;
  // Whether the bag holds the cost.
  static bool GetIsCanUpByCfg(const cfg::welkin::WelkinCfg& row);
  // Learns an open node, or says that its cost is not held.
  void UpLevelById(int id);

  // The sum of what has been learned.
  OrderedMap<cfg::Role::AttrType, int> GetCurActivateAttrDict() const;
  // Gives the bonuses to the life that begins.
  void InitEachGame() const;

 private:
  void OnInit() override { InIt(); }
  // Brings every node's state up to date, telling no screen.
  void InitNodes();
  // Null when the node exists already, or has no row.
  const WelkinNode* CreateWelkinNode(int id, const WelkinNode* parent);

  WelkinModel* model_ = nullptr;
  OrderedMap<int, std::unique_ptr<WelkinNode>> nodes_;  // parents come before their children
};

}  // namespace Game
