// What the test bot does while one screen is on display: a list of steps, run once or over and over.
#pragma once

#include "debug/bot/expression.h"
#include "engine/core/task.h"

namespace Game {

class GameRunState : public Owner, protected DrawsLooks {
 public:
  // Throws for an unknown TypeName.
  GameRunState(const cfg::Auto::GameRunStateDefine& row, ExpressionManager& expressions);

  int Priority() const { return row_.Priority; }
  bool IsOver() const { return isOver_; }

  // Whether its screen is on display.
  bool Check();
  void Enter();
  void Leave();

 private:
  void RunExpression(size_t index);
  Task<> EndList();

  const cfg::Auto::GameRunStateDefine& row_;
  ExpressionManager& expressions_;
  bool isRandomBranch_;
  const std::vector<int>* expressionIds_ = nullptr;
  Handle<SceneObject> screen_;
  Expression* running_ = nullptr;
  bool isOver_ = false;
};

}  // namespace Game
