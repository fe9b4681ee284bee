#include "minigames/story_puzzle/characters/fa_hai_behaviour.h"

namespace Game {

bool FaHaiBehaviour::CheckState(const std::string& eventName) {
  const bool isStep = eventName == "die" && Anim().IsIn("default");
  if (isStep) CountStep();
  // He reacts even to an item that he does not keep.
  Anim().SetBool(eventName);
  return isStep;
}

void FaHaiBehaviour::OnStateEnter(const std::string& state) {
  if (state != "outu") return;
  PlayClip(outuClip);
  Fail();
}

}  // namespace Game
