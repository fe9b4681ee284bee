// The hearth. One layer of its animator is the flame, the other the smoke.
#pragma once

#include "minigames/story_puzzle/characters/event_behaviour.h"

namespace Game {

class FireBehaviour : public EventBehaviour {
 public:
  bool CheckState(const std::string& eventName) override;
  bool IsDiffused() const;

 private:
  void OnStateEnter(const std::string& state) override;
  bool CanFlare() const;
};

}  // namespace Game
