// The monk, who comes to the door once the girl has changed.
#pragma once

#include "minigames/story_puzzle/characters/event_behaviour.h"

namespace Game {

class FaHaiBehaviour : public EventBehaviour {
 public:
  bool CheckState(const std::string& eventName) override;

  Handle<AudioClip> outuClip;
  MORVATH_COMPONENT(EventBehaviour, outuClip)

 private:
  void OnStateEnter(const std::string& state) override;
};

}  // namespace Game
