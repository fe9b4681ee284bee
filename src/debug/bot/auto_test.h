// A bot that plays the game through its screens, by the script in content/bot.yaml. Every second it turns to the most
// urgent screen on display. It plays from Run until it is destroyed.
#pragma once

#include <list>

#include "debug/bot/game_run_state.h"

namespace Game {

class AutoTest : public Owner {
 public:
  AutoTest();

  void Run();

 private:
  void Check();

  ExpressionManager expressions_;
  std::list<GameRunState> states_;  // highest priority first
  GameRunState* current_ = nullptr;
};

}  // namespace Game
